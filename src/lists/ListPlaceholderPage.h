#pragma once

#include <QLabel>
#include <QStringView>

namespace kel {

// The page of a list tab whose list window comes later. It takes what the
// list tab view hands a list page (see CDspView) and shows only the list's
// name and how many lines have come for it.
class ListPlaceholderPage final : public QLabel
{
    Q_OBJECT

public:
    explicit ListPlaceholderPage(const QString& name, QWidget* parent = nullptr);

    void addLine(QStringView line);
    void clear();
    void setColumnTitles(const QString& column2, const QString& column3, const QString& column8);
    int lineCount() const { return m_nLines; }

private:
    void showCount();

    QString m_strName;
    int m_nLines = 0;
};

} // namespace kel
