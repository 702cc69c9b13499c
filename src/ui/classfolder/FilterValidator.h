#pragma once
// Validator of the grade, course and variant fields: removes what the fields
// refuse (see EingabeFilter) from typed and pasted text and reports it.

#include <QValidator>

class FilterValidator : public QValidator {
    Q_OBJECT
public:
    explicit FilterValidator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;

signals:
    // The characters just refused, each once.
    void refused(const QString& characters) const;
};
