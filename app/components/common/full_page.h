#pragma once
// A page pushed over the whole window: an app bar with a back button and a title, and the
// page's content below. Back (the button or Escape) pops the page and shows again what was
// under it; the page deletes itself then.
#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;

namespace qm::app {

class FullPage : public QWidget {
    Q_OBJECT
public:
    // Pushes `content` over the window of `from`. `titleKey` is a translation key.
    static FullPage* push(QWidget* from, QWidget* content, const QString& titleKey);

    QWidget* content() const { return content_; }
    QToolButton* backButton() const { return back_; }
    QString titleText() const;
    void pop();

signals:
    void popped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    FullPage(QWidget* host, QWidget* content, const QString& titleKey);
    void retranslate();
    void restyle();

    QWidget* content_;
    QString titleKey_;
    QWidget* bar_;
    QToolButton* back_;
    QLabel* title_;
};

}  // namespace qm::app
