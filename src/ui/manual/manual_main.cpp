// mirax-manual: builds the help document mirax.pdf from docs/manual at build time.
// Pictures named in the HTML are taken from the screenshot folder when they exist there.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

#include "manual/screenshots.h"

namespace {

// Pictures are scaled to most of the text width, whatever their pixel size.
void AddPictures(QTextDocument& document, const QString& html, const QString& folder,
                 int text_width) {
    for (qsizetype at = html.indexOf("src=\""); at >= 0; at = html.indexOf("src=\"", at + 1)) {
        qsizetype end = html.indexOf('"', at + 5);
        QString name = html.mid(at + 5, end - at - 5);
        QImage image(folder + "/" + name);
        if (image.isNull()) continue;
        image = image.scaledToWidth(text_width * 85 / 100, Qt::SmoothTransformation);
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "Użycie: mirax-manual MANUAL.html WYNIK.pdf KATALOG_ZRZUTÓW\n");
        return 2;
    }
    QString html_path = QString::fromLocal8Bit(argv[1]);
    QString pdf_path = QString::fromLocal8Bit(argv[2]);
    QString shots = QString::fromLocal8Bit(argv[3]);
    mirax::ui::MakeManualScreenshots(shots);

    QFile file(html_path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Nie można otworzyć %s\n", argv[1]);
        return 1;
    }
    QString html = QString::fromUtf8(file.readAll());

    QPdfWriter writer(pdf_path);
    writer.setTitle("Mirax 4 - Instrukcja do programu");
    writer.setCreator("Mirax");
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    writer.setResolution(300);

    QTextDocument document;
    // Lay the text out in the writer's own units so that it fills the page width.
    document.documentLayout()->setPaintDevice(&writer);
    QFont font("Liberation Sans");
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    QSize page = writer.pageLayout().paintRectPixels(writer.resolution()).size();
    html.remove(QStringLiteral(" width=\"560\""));
    AddPictures(document, html, shots, page.width());
    document.setHtml(html);
    document.setPageSize(page);
    document.print(&writer);
    return QFileInfo(pdf_path).size() > 0 ? 0 : 1;
}
