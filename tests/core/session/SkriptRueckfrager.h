#pragma once
// A Rueckfrager for session tests without widgets: answers message boxes
// and file choices from a queue and keeps every message shown, so a test
// can drive each branch of a question and check the exact text.

#include "core/common/Rueckfrager.h"

#include <QList>
#include <QQueue>

#include <gtest/gtest.h>

class SkriptRueckfrager : public Rueckfrager {
public:
    struct Gezeigt {
        Message message;
        Buttons buttons;
    };

    // The answers to the next message boxes, in order. A box shown when the
    // queue is empty fails the test and is answered Cancel (or No, or Ok).
    QQueue<Answer> antworten;
    // The files chosen in the next open or save dialogs ("" = cancelled).
    QQueue<QString> dateien;
    // The next password entries (nothing = cancelled).
    QQueue<std::optional<QString>> passwoerter;

    QList<Gezeigt> gezeigt;
    QList<FileRequest> dateiDialoge;

    QStringList texte() const {
        QStringList result;
        for (const Gezeigt& g : gezeigt)
            result << g.message.text;
        return result;
    }

    QString openFile(const FileRequest& request) override { return datei(request); }
    QString saveFile(const FileRequest& request) override { return datei(request); }
    std::optional<QString> password(const QString& line) override {
        if (passwoerter.isEmpty()) {
            ADD_FAILURE() << "unerwartete Passwortabfrage: " << line.toStdString();
            return std::nullopt;
        }
        return passwoerter.dequeue();
    }

protected:
    Answer showMessage(const Message& message, Buttons buttons) override {
        gezeigt.append({message, buttons});
        if (!antworten.isEmpty())
            return antworten.dequeue();
        if (buttons.testFlag(Button::Yes) || buttons.testFlag(Button::Cancel) ||
            buttons.testFlag(Button::No))
            ADD_FAILURE() << "unerwartete Frage: " << message.text.toStdString();
        return buttons.testFlag(Button::Cancel) ? Answer::Cancel
               : buttons.testFlag(Button::No)   ? Answer::No
                                                : Answer::Ok;
    }

private:
    QString datei(const FileRequest& request) {
        dateiDialoge.append(request);
        if (dateien.isEmpty()) {
            ADD_FAILURE() << "unerwarteter Dateidialog: " << request.title.toStdString();
            return {};
        }
        return dateien.dequeue();
    }
};
