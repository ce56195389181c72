import QtQuick
import QtQuick.Layouts
import Tavrin.Files
import Tavrin.Kit

// The latest conversions, newest first.
TitledCard {
    id: root

    required property FilesTool tool

    title: "READY"
    note: "Saved next to the original"

    Hint { visible: jobs.count === 0; text: "Pick something on the left and the new file shows up here." }

    Repeater {
        id: jobs
        model: KeyedModel { rows: root.tool.jobRows }

        JobRow { Layout.fillWidth: true }
    }

    Spacer {}
}
