#pragma once
// Renders PDF pages to images with pdftoppm, to check the colours printed.

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QString>

namespace PdfRaster {

// Page 1 of a PDF file as pdftoppm draws it at `dpi` (a null image when
// pdftoppm fails).
inline QImage firstPage(const QString& pdf, int dpi) {
    const QString stem = QFileInfo(pdf).absolutePath() + QStringLiteral("/seite");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                   QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf,
                   stem});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QImage();
    return QImage(stem + QStringLiteral(".png"));
}

} // namespace PdfRaster
