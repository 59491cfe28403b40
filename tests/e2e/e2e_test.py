#!/usr/bin/env python3
"""From a copy in one program to a paste in another, on a real desktop."""
import os
import subprocess
import time

import desktop
from desktop import active, focused, key, run, type_text, until
from scenario import NIMBREL, QT_ENTRY, Scenario, main


class EndToEnd(Scenario):
    # Pasting

    def test_pastes_into_xterm(self):
        self.nimbrel.copied("uno")
        self.nimbrel.copied("canción de cuna")
        output, _ = self.terminal("xterm", "-e")
        self.paste("uno")
        self.expect_in_terminal(output, "uno")
        self.paste("cuna")
        self.expect_in_terminal(output, "canción de cuna")

    def test_pastes_into_a_vte_terminal(self):
        self.nimbrel.copied("canción de cuna")
        output, _ = self.terminal("lxterminal", "-e")
        self.paste()
        self.expect_in_terminal(output, "canción de cuna")

    def test_pastes_into_a_gtk_text_field(self):
        self.nimbrel.copied("canción de cuna")
        client = self.open(["zenity", "--entry", "--title=gtk-entry"], "--name", "^gtk-entry$")
        self.paste()
        self.finish_field(client, "canción de cuna")

    def test_pastes_into_a_qt_text_field(self):
        self.nimbrel.copied("canción de cuna")
        client = self.open([QT_ENTRY], "--name", "^qt-entry$")
        self.paste()
        self.finish_field(client, "canción de cuna")

    def test_held_modifiers_do_not_leak_into_the_paste(self):
        self.nimbrel.copied("canción de cuna")
        client = self.open([QT_ENTRY], "--name", "^qt-entry$")
        self.nimbrel.show()
        # Held from before Return until after the paste; Shift-Return and the like do nothing in the panel.
        run("xdotool", "key", "Return", "keydown", "Shift_L", "keydown", "Alt_L")
        until(lambda: not self.nimbrel.panel(), "the panel to go")
        time.sleep(0.5)
        run("xdotool", "keyup", "Alt_L", "keyup", "Shift_L")
        self.finish_field(client, "canción de cuna")

    def test_pastes_a_numbered_clip_directly(self):
        for text in ("tres", "dos", "uno"):
            self.nimbrel.copied(text)
        client = self.open([QT_ENTRY], "--name", "^qt-entry$")
        self.nimbrel.show()
        key("ctrl+2")
        until(lambda: not self.nimbrel.panel(), "the panel to go")
        self.finish_field(client, "dos")

    def test_sends_nothing_when_the_window_is_gone(self):
        self.nimbrel.copied("secreto")
        output, other = self.terminal("xterm", "-e")
        victim = self.open([QT_ENTRY], "--name", "^qt-entry$")
        self.nimbrel.show()
        victim.close()
        key("Return")
        until(lambda: not self.nimbrel.panel(), "the panel to go")
        time.sleep(0.6)
        run("xdotool", "windowactivate", "--sync", str(other.window), check=False)
        key("x", "Return")
        until(lambda: "x" in self.read(output), "the terminal's own input")
        self.assertNotIn("secreto", self.read(output))
        self.assertEqual(run("xclip", "-selection", "clipboard", "-o"), "secreto")

    # The panel

    def test_the_application_in_front_stays_active(self):
        self.terminal("xterm", "-e")
        before = (active(), focused())
        self.nimbrel.show()
        self.assertEqual((active(), focused()), before)
        self.nimbrel.hide()
        self.assertEqual((active(), focused()), before)

    def test_a_click_elsewhere_hides_the_panel_and_reaches_its_window(self):
        _, client = self.terminal("xterm", "-e")
        run("xdotool", "mousemove", "900", "100")
        self.nimbrel.show()
        run("xdotool", "mousemove", "--window", str(client.window), "5", "5", "click", "1")
        until(lambda: not self.nimbrel.panel(), "the panel to go")

    def test_the_hot_key_closes_the_open_panel(self):
        self.nimbrel.show()
        key("shift+super+v")
        until(lambda: not self.nimbrel.panel(), "the panel to go")

    def test_the_hot_key_opens_the_panel_again_after_it_closed_it_slowly(self):
        self.nimbrel.show()
        # The panel goes at the press; the release comes when the keyboard is somebody else's again.
        run("xdotool", "keydown", "shift", "keydown", "super", "keydown", "v")
        until(lambda: not self.nimbrel.panel(), "the panel to go")
        run("xdotool", "keyup", "v", "keyup", "super", "keyup", "shift")
        time.sleep(0.3)
        key("shift+super+v")
        until(self.nimbrel.panel, "the panel at the first press")

    def test_dead_keys_work_in_the_search_field(self):
        run("setxkbmap", "es")
        try:
            self.nimbrel.copied("otra cosa")
            self.nimbrel.copied("¡olé!")
            client = self.open([QT_ENTRY], "--name", "^qt-entry$")
            self.nimbrel.show()
            type_text("ol")
            key("dead_acute", "e")
            key("Return")
            until(lambda: not self.nimbrel.panel(), "the panel to go")
            self.finish_field(client, "¡olé!")
        finally:
            run("setxkbmap", "us")

    # The history

    def test_the_history_is_there_again_after_a_restart(self):
        for text in ("uno", "dos", "tres"):
            self.nimbrel.copied(text)
        self.assertEqual(self.nimbrel.quit(), 0)
        raw = b"".join(path.read_bytes() for path in self.nimbrel.database.parent.glob("brevin.sqlite*"))
        self.assertNotIn(b'"text"', raw)
        self.nimbrel.start()
        self.assertEqual(self.nimbrel.count(), 3)
        client = self.open([QT_ENTRY], "--name", "^qt-entry$")
        self.paste("do")
        self.finish_field(client, "dos")

    def test_twenty_copies_survive_a_kill(self):
        for number in range(20):
            desktop.copy(f"copia {number}")
            time.sleep(0.05)
        time.sleep(0.1)
        self.nimbrel.kill()
        self.nimbrel.start()
        self.assertEqual(self.nimbrel.count(), 20)

    def test_a_kill_in_the_middle_of_a_burst_never_costs_the_database(self):
        for round_number in range(5):
            for number in range(10 + round_number):
                desktop.copy(f"ráfaga {round_number} {number}")
            self.nimbrel.kill()
            before = self.nimbrel.count()
            self.nimbrel.start()
            self.assertGreaterEqual(self.nimbrel.count(), before)
            self.assertEqual(self.nimbrel.integrity(), "ok")
        self.assertGreater(self.nimbrel.count(), 0)

    def test_no_copy_of_a_hundred_quick_ones_is_lost(self):
        for number in range(100):
            desktop.copy(f"copia {number}")
            # How much quicker it may be depends on the machine; the benchmarks measure that.
            time.sleep(0.05)
        until(lambda: self.nimbrel.count() == 100, "a hundred clips")

    def test_what_a_password_manager_copies_is_not_kept(self):
        self.open(["xterm", "-class", "KeePassXC"], "--class", "KeePassXC")
        desktop.copy("contraseña")
        # The next copy comes from another program; both are read in their order.
        self.open([QT_ENTRY], "--name", "^qt-entry$")
        self.nimbrel.copied("después")
        self.assertEqual(self.nimbrel.count(), 1)

    # Images and formatted texts

    def paste_directly(self):
        self.nimbrel.show()
        key("Return")
        until(lambda: not self.nimbrel.panel(), "the panel to go")

    def pasted_pixels(self, target):
        """The pasteboard's picture, as raw pixels."""
        picture = subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-o"], check=True, timeout=20,
                                 capture_output=True).stdout
        return self.pixels(f"{target.partition('/')[2]}:-", picture)

    def pixels(self, source, picture=None):
        return subprocess.run(["convert", source, "-depth", "8", "rgb:-"], input=picture, check=True,
                              capture_output=True).stdout

    def test_a_picture_is_kept_sealed_and_comes_back_in_several_formats(self):
        path = self.picture("factura pendiente")
        self.copy_picture(path)
        stored = self.side_files("Images")
        self.assertEqual(len(stored), 1)
        self.assertTrue(stored[0].read_bytes().startswith(b"BRVN1"))
        self.assertEqual(stored[0].stat().st_mode & 0o777, 0o600)
        self.nimbrel.quit()
        self.nimbrel.start()
        self.nimbrel.copied("otra cosa")
        self.nimbrel.show()
        key("Down")
        key("Return")
        until(lambda: not self.nimbrel.panel(), "the panel to go")
        until(lambda: "image/png" in run("xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"), "the picture")
        expected = self.pixels(str(path))
        for target in ("image/png", "image/bmp", "image/tiff"):
            self.assertEqual(self.pasted_pixels(target), expected, target)

    def test_pictures_of_other_formats_are_kept_too(self):
        for number, extension in enumerate(("jpeg", "bmp", "gif", "webp", "tiff")):
            path = self.picture(f"formato {extension}", f"picture.{extension}")
            self.copy_picture(path, f"image/{extension}")
            self.assertEqual(self.nimbrel.count(), number + 1)

    def test_the_same_picture_twice_is_one_clip(self):
        path = self.picture("repetida")
        self.copy_picture(path)
        self.nimbrel.copied("entre medias")
        # The same pixels, other bytes.
        other = self.path / "again.png"
        run("convert", str(path), "-quality", "10", "-set", "comment", "another program", str(other))
        self.assertNotEqual(path.read_bytes(), other.read_bytes())
        desktop.copy_file(other, "image/png")
        self.nimbrel.copied("al final")
        self.assertEqual(self.nimbrel.count(), 3)

    def test_the_text_in_a_picture_is_found_and_pasted(self):
        self.copy_picture(self.picture("factura pendiente"))
        self.nimbrel.copied("otra cosa")
        self.paste_text_of_picture("pendien", "factura pendiente")

    def test_something_that_is_no_picture_costs_nothing(self):
        bomb = self.path / "bomb.png"
        bomb.write_bytes(b"\x89PNG\r\n\x1a\n" + bytes(1000))
        desktop.copy_file(bomb, "image/png")
        self.nimbrel.copied("después")
        self.copy_picture(self.picture("sana"))
        self.assertEqual(self.nimbrel.count(), 2)

    def test_a_formatted_text_comes_back_with_its_formatting(self):
        self.copy_forms("text/plain=negrita", "text/html=<b>negrita</b>")
        until(lambda: self.side_files("Rich"), "the stored formatting")
        self.nimbrel.quit()
        self.nimbrel.start()
        self.paste_directly()
        until(lambda: run("xclip", "-selection", "clipboard", "-t", "text/html", "-o", check=False), "the formatting")
        self.assertEqual(run("xclip", "-selection", "clipboard", "-t", "text/html", "-o"), "<b>negrita</b>")
        self.assertEqual(run("xclip", "-selection", "clipboard", "-o"), "negrita")
        self.nimbrel.show()
        key("ctrl+Return")
        until(lambda: "text/html" not in run("xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"), "plain text")

    def test_deleting_a_picture_deletes_its_file(self):
        self.copy_picture(self.picture("efímera"))
        self.nimbrel.show()
        key("ctrl+Delete")
        until(lambda: not self.side_files("Images"), "the file to go")
        self.assertEqual(self.nimbrel.count(), 0)
        self.nimbrel.hide()

    # Secrets

    def stored_bytes(self):
        return b"".join(path.read_bytes() for path in self.nimbrel.database.parent.rglob("*") if path.is_file())

    def expect_no_trace(self, text):
        self.assertEqual(self.nimbrel.quit(), 0)
        self.assertNotIn(text.encode(), self.stored_bytes())
        self.assertNotIn(text, self.nimbrel.log)
        self.nimbrel.start()

    def test_a_card_number_is_a_secret_from_the_first_moment(self):
        card = "4111 1111 1111 1111"
        self.copy_forms(f"text/plain={card}", f"text/html=<b>{card}</b>")
        self.assertEqual(self.only_row(), [(1, 300, None)])
        self.assertEqual(self.side_files("Rich"), [])
        self.expect_no_trace("4111")
        client = self.open([QT_ENTRY], "--name", "^qt-entry$")
        # No search finds it; the panel shows it, and pastes it without its formatting.
        self.nimbrel.show()
        type_text("4111")
        key("Return")
        key("Escape")
        self.nimbrel.hide()
        self.paste()
        self.finish_field(client, card)
        self.assertNotIn("text/html", run("xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"))

    def test_a_letter_with_a_key_in_it_is_a_secret(self):
        letter = "Hola, Ana:\nla clave es (AKIAIOSFODNN7EXAMPLE), la de siempre.\nUn saludo"
        self.copy_forms(f"text/plain={letter}", f"text/html=<p>{letter}</p>")
        self.assertEqual(self.only_row(), [(1, 300, None)])
        self.assertEqual(self.side_files("Rich"), [])
        self.expect_no_trace("AKIAIOSFODNN7EXAMPLE")

    def test_a_picture_of_a_secret_is_masked_once_it_is_read(self):
        self.copy_picture(self.picture("IBAN\nES91 2100 0418 4502 0005 1332"))
        until(lambda: self.only_row()[0][0] == 1, "the picture to be found a secret")

    def test_a_harmless_text_stays_as_it_is(self):
        self.nimbrel.copied("Pedido 4111 1111 1111 1112\nde la cuenta ES91 2100 0418 4502 0005 1333")
        self.assertEqual(self.only_row(), [(None, None, None)])

    # Starting

    def test_a_second_start_shows_the_panel_of_the_first(self):
        second = subprocess.run([NIMBREL], env=self.nimbrel.environment, timeout=desktop.PATIENCE)
        self.assertEqual(second.returncode, 0)
        until(self.nimbrel.panel, "the panel")
        self.nimbrel.hide()

    def test_help_and_version_need_no_desktop(self):
        environment = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        for option, text in (("--help", "--version"), ("--version", "nimbrel ")):
            shown = subprocess.run([NIMBREL, option], env=environment, capture_output=True, text=True)
            self.assertEqual(shown.returncode, 0)
            self.assertIn(text, shown.stdout)


    def test_texts_are_graded_and_transformed_without_a_desktop(self):
        environment = {name: value for name, value in os.environ.items()
                       if name not in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "HOME")}

        def answer(*words, text):
            done = subprocess.run([NIMBREL, *words], env=environment, input=text, capture_output=True, text=True)
            self.assertEqual((done.returncode, done.stderr), (0, ""))
            return done.stdout
        self.assertEqual(answer("classify", "--lines", text="hola\n483920\n4111111111111111\n"), "none\nsoft\nhard\n")
        self.assertEqual(answer("classify", "--source", "com.authy", text="483920"), "hard\n")
        self.assertEqual(answer("transform", "compactJSON", text='{"b": 1.0, "a": 2}'), '{"a":2,"b":1.0}')


if __name__ == "__main__":
    main()
