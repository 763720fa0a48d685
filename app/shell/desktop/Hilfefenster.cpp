#include "app/shell/desktop/Hilfefenster.h"

#include "app/browser/Seitenbrowser.h"

#include <QVBoxLayout>
#include <QWebEngineView>

Hilfefenster::Hilfefenster(QWidget* besitzer) : QWidget(besitzer, Qt::Window)
{
    setWindowTitle(QStringLiteral("mavrost - Hilfe"));
    resize(900, 700);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    browser_ = std::make_unique<Seitenbrowser>(Seitenbrowser::Art::MitAnsicht, this);
    anordnung->addWidget(browser_->View());
}

Hilfefenster::~Hilfefenster() = default;

std::filesystem::path Hilfefenster::Inhaltsdatei()
{
    return SeitenDatei("Hilfe/mavrost.htm");
}

void Hilfefenster::Inhalt()
{
    browser_->Laden(Inhaltsdatei());
    show();
    raise();
    activateWindow();
}
