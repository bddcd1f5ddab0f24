"""Runs scripts/include-cycles on small trees in a temporary folder, each a copy of one sound tree with a change."""

import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "include-cycles"

DOCUMENT = """\
| Folder in `src/` | Holds |
|---|---|
| `scenes` | the screens |
| `board`, `platform` | the grid; the bridge |
| `core` | the records |
| `engine` | the 2D layer |

| Folder in `src/engine/` | Holds |
|---|---|
| `runtime` | the loop |
| `ui` | widgets |
| `render` | sprites |
| `scene` | nodes |
| `storage` | files |
| `system` | the log |

| From | To | For |
|---|---|---|
| `GameData` | `Grid` | whether every tile is used |
| `CommonScene` | `GameScene`, `StoreView` | the footer; opening the store |
"""

# Each file with the includes that it starts with. Some include upward as the table allows, some are spelled
# relative to the file, and some name a library's header or one that the build makes.
SOUND = {
    "engine/Geometry.h": [],
    "engine/system/Log.h": ['"engine/Geometry.h"'],
    "engine/storage/Files.h": [],
    "engine/storage/Files.cpp": ['"engine/storage/Files.h"', '"engine/system/Log.h"', "<vector>"],
    "engine/scene/Node.h": ['"../system/Log.h"'],
    "engine/render/Sprite.h": ['"engine/scene/Node.h"'],
    "engine/ui/Widget.h": ['"../render/Sprite.h"'],
    "engine/runtime/Window.h": ["<engine/ui/Widget.h>"],
    "core/GameData.h": ['"engine/storage/Files.h"'],
    "core/GameData.cpp": ['"core/GameData.h"', '"board/Grid.h"', '"NeededEntries.inc"'],
    "board/Grid.h": ['"core/GameData.h"'],
    "platform/SDK.h": ['"core/GameData.h"'],
    "scenes/common/CommonScene.h": ['"engine/ui/Widget.h"'],
    "scenes/common/CommonScene.cpp": ['"scenes/common/CommonScene.h"', '"scenes/play/GameScene.h"'],
    "scenes/common/CommonSceneCoins.cpp": ['"scenes/common/CommonScene.h"', '"scenes/store/StoreView.h"'],
    "scenes/play/GameScene.h": ['"scenes/common/CommonScene.h"'],
    "scenes/play/GameSceneHints.cpp": ['"GameScene.h"', '"board/Grid.h"', '"platform/SDK.h"'],
    "scenes/store/StoreView.h": [],
    "scenes/store/StoreView.cpp": ['"scenes/store/StoreView.h"', '"scenes/common/CommonScene.h"'],
}


class IncludeCycles(unittest.TestCase):
    def run_on(self, added=None, document=DOCUMENT):
        """Runs the script on the sound tree with `added` lines at the end of the files that it names (a file that
        isn't there is made). Returns the exit code and the lines printed."""
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "scripts").mkdir()
            shutil.copy(SCRIPT, root / "scripts" / "include-cycles")
            (root / "docs").mkdir()
            (root / "docs" / "architecture.md").write_text(document)
            files = {path: "".join(f"#include {name}\n" for name in names) for path, names in SOUND.items()}
            for path, text in (added or {}).items():
                files[path] = files.get(path, "") + textwrap.dedent(text)
            for path, text in files.items():
                (root / "src" / path).parent.mkdir(parents=True, exist_ok=True)
                (root / "src" / path).write_text(text)
            done = subprocess.run([sys.executable, str(root / "scripts" / "include-cycles")], capture_output=True,
                                  text=True, check=False)
            return done.returncode, done.stdout.splitlines()

    def test_the_sound_tree_passes(self):
        self.assertEqual(self.run_on(), (0, ["The includes keep to the layers."]))

    def test_each_breach_is_one_line_that_names_the_file_and_the_include(self):
        cases = [
            ("engine/storage/Files.cpp", '#include "core/GameData.h"\n',
             'src/engine/storage/Files.cpp:4: #include "core/GameData.h": engine/storage may not include core, '
             "a layer above it"),
            ("core/GameData.cpp", '#include "scenes/play/GameScene.h"\n',
             'src/core/GameData.cpp:4: #include "scenes/play/GameScene.h": core may not include scenes, '
             "a layer above it"),
            ("engine/render/Sprite.h", '#include"engine/ui/Widget.h"\n',
             'src/engine/render/Sprite.h:2: #include"engine/ui/Widget.h": engine/render may not include engine/ui, '
             "a layer above it"),
            ("engine/ui/Widget.h", "#  include <engine/runtime/Window.h>\n",
             "src/engine/ui/Widget.h:2: #include <engine/runtime/Window.h>: engine/ui may not include "
             "engine/runtime, a layer above it"),
            ("engine/storage/Files.h", '#include "../render/Sprite.h"\n',
             'src/engine/storage/Files.h:1: #include "../render/Sprite.h" (src/engine/render/Sprite.h): '
             "engine/storage may not include engine/render, a layer above it"),
            ("engine/system/Log.h", '#include "Geometry.h"\n#include "../Geometry.h"\n#include "../scene/Node.h"\n',
             'src/engine/system/Log.h:4: #include "../scene/Node.h" (src/engine/scene/Node.h): '
             "engine/system may not include engine/scene, a layer above it"),
            ("board/Grid.h", '#include "platform/SDK.h"\n',
             'src/board/Grid.h:2: #include "platform/SDK.h": board may not include platform, which shares its layer'),
            ("core/Records.cpp", '#include "board/Grid.h"\n',
             'src/core/Records.cpp:1: #include "board/Grid.h": core may not include board, a layer above it'),
            ("core/GameData.h", '#include "board/Grid.h"\n',
             'src/core/GameData.h:2: #include "board/Grid.h": an upward call stays in a .cpp file, behind a forward '
             "declaration"),
            ("menus/start/StartScene.cpp", '#include "scenes/common/CommonScene.h"\n',
             "src/menus/start/StartScene.cpp: src/menus is in no layer of docs/architecture.md"),
            ("engine/input/Touch.h", "",
             "src/engine/input/Touch.h: src/engine/input is in no layer of docs/architecture.md"),
        ]
        for path, text, breach in cases:
            with self.subTest(path=path, text=text):
                self.assertEqual(self.run_on({path: text}), (1, [breach, "1 breaches of the layers"]))

    def test_what_compiles_counts_and_what_does_not_is_passed_over(self):
        # Two of these includes compile. A reader that took the "/*" of a text, or the quote of a digit separator,
        # for the start of a comment or of a character would lose the first or find one in the comment.
        text = """\
            // #include "core/GameData.h"
            const char* kGlob = "assets/*.png"; constexpr int kMany = 1'000;
            #include "core/GameData.h"
            /* #include "core/GameData.h"
            #include "core/GameData.h" */
            const char kSlash = '/'; const char* kRaw = R"x(
            #include "core/GameData.h"
            )x";
            #include \\
              "core/GameData.h"
            """
        breach = ('src/engine/storage/Files.cpp:{}: #include "core/GameData.h": engine/storage may not include core, '
                  "a layer above it")
        self.assertEqual(self.run_on({"engine/storage/Files.cpp": text}),
                         (1, [breach.format(6), breach.format(12), "2 breaches of the layers"]))

    def test_folders_of_a_layer_may_not_include_each_other_in_a_loop(self):
        # The table lets CommonScene include StoreView, so that step makes no loop; its includes of a dialog do.
        code, lines = self.run_on({
            "scenes/dialogs/Toast.h": '#include "scenes/common/CommonScene.h"\n',
            "scenes/dialogs/Toast.cpp": '#include "scenes/store/StoreView.h"\n',
            "scenes/common/CommonScene.cpp": '#include "scenes/dialogs/Toast.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertEqual(lines, [
            'loop scenes/common -> scenes/dialogs -> scenes/common: src/scenes/common/CommonScene.cpp:3: #include '
            '"scenes/dialogs/Toast.h"; src/scenes/dialogs/Toast.h:1: #include "scenes/common/CommonScene.h"',
            'loop scenes/common -> scenes/dialogs -> scenes/store -> scenes/common: src/scenes/common/CommonScene.cpp'
            ':3: #include "scenes/dialogs/Toast.h"; src/scenes/dialogs/Toast.cpp:1: #include "scenes/store/StoreView'
            '.h"; src/scenes/store/StoreView.cpp:2: #include "scenes/common/CommonScene.h"',
            "2 breaches of the layers",
        ])

    def test_the_table_of_upward_calls_names_only_what_the_code_does(self):
        gone = DOCUMENT.replace("`GameScene`, `StoreView`", "`GameScene`, `StoreView`, `Toast`")
        unused = DOCUMENT + "| `GameScene` | `Grid` | nothing |\n"
        for document, breach in [
            (gone, "docs/architecture.md: the upward call CommonScene -> Toast names Toast, which src/ doesn't hold"),
            (unused, "docs/architecture.md: no include makes the upward call GameScene -> Grid; take it off the table"),
        ]:
            with self.subTest(breach=breach):
                self.assertEqual(self.run_on(document=document), (1, [breach, "1 breaches of the layers"]))

    def test_a_document_without_the_tables_is_refused(self):
        code, lines = self.run_on(document=DOCUMENT.split("| From |")[0])
        self.assertEqual((code, lines), (2, []))


if __name__ == "__main__":
    unittest.main()
