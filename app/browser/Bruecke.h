// The channel object of one page and the guarded pointer through which other threads reach objects of the
// user-interface thread; only Seitenbrowser.cpp includes this.
#pragma once

#include "app/browser/Seitenbrowser.h"
#include "app/html/Handler.h"

#include <QObject>
#include <QUrl>
#include <QWebEnginePage>

#include <map>
#include <memory>
#include <mutex>
#include <string>

// Whether the address is a file of the page folders.
bool SeiteErlaubt(const QUrl& url);

// A pointer that other threads may use to reach an object of the user-interface thread while it lives: the
// object clears it under the lock when it goes.
template <class T> struct Kanal {
    std::mutex mutex;
    T* ziel = nullptr;
    // Runs f with the object on its own thread, later; false when it is gone.
    template <class F> bool Spaeter(F f)
    {
        std::lock_guard lock(mutex);
        if (!ziel)
            return false;
        QMetaObject::invokeMethod(
            ziel, [z = ziel, f = std::move(f)]() mutable { f(*z); }, Qt::QueuedConnection);
        return true;
    }
};

// The channel object of one page: its queries go to the program's handler, answers come back as a signal.
class Bruecke : public QObject {
    Q_OBJECT
public:
    Bruecke(Seitenbrowser& client, QWebEnginePage& seite);
    ~Bruecke() override;

    // A page from elsewhere (a data: page, say) gets nothing through.
    Q_INVOKABLE void query(int id, const QString& anfrage);
    // A big request waiting in the page, taken from it in that many pieces.
    Q_INVOKABLE void bigQuery(int id, int stuecke);

signals:
    void answer(int id, bool ok, int code, const QString& text);
    // A big answer waits under the token for the page to fetch it once through the answer scheme.
    void bigAnswer(int id, const QString& token);

private:
    // From any thread, while the page may go.
    static void Beantworten(const std::shared_ptr<Kanal<Bruecke>>& kanal, int id, const std::string& text);
    void Stueck(int id, const QVariant& stueck, bool letztes);
    void Anfrage(int id, const std::string& latin1);
    // Drops the big answers not yet fetched and the big requests not yet taken whole.
    void Verwerfen();
    std::map<int, QByteArray> teile_;
    Handler handler_;
    QWebEnginePage& seite_;
    std::shared_ptr<Kanal<Bruecke>> kanal_ = std::make_shared<Kanal<Bruecke>>();
};
