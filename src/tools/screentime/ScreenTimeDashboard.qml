import QtQuick
import QtQuick.Layouts
import Tavrin.ScreenTime

// The chosen day, the week around it, and the applications of that day.
RowLayout {
    id: root

    required property ScreenTimeTool tool
    readonly property var page: tool.page

    spacing: 8

    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 340
        spacing: 8

        DayCard { implicitHeight: 134; figures: root.page.day }
        WeekCard { Layout.fillHeight: true; figures: root.page.week; onChosen: position => root.tool.selectedDay = position }
    }

    AppsCard { Layout.fillHeight: true; figures: root.page.apps; onChosen: kind => root.tool.filterBy(kind) }
}
