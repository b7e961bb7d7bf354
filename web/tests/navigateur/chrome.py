"""One headless Chromium for the browser tests, driven by Debian's python3-selenium.

    import chrome
    with chrome.Navigateur() as n:
        n.identifiants("admin", "sécret")       # Basic credentials on every request
        n.ouvrir("http://127.0.0.1:PORT/.../index.html")
        n.attendre("return typeof GCommunication === 'object'")
        valeur = n.asynchrone("... arguments[arguments.length - 1](résultat) ...")
        assert n.erreurs() == []                # the browser log's errors

Debian's chromium and chromedriver are given explicitly (no tool downloads a
browser here); as root Chromium needs --no-sandbox, and the closed network
needs the background-networking flags. A missing browser, driver or
selenium raises: the test fails, it never skips. Run with Debian's own
/usr/bin/python3.
"""

import base64
import os
import shutil
import tempfile
import time

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
except ImportError as e:  # a failure of the test, with the reason
    raise RuntimeError("python3-selenium is needed (scripts/install-deps.sh)") from e

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
DRAPEAUX = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-dev-shm-usage", "--window-size=1280,900"]


class Navigateur:
    """A fresh browser profile for one suite; closed (and its profile removed) on exit."""

    def __init__(self, delai=30):
        for chemin in (CHROMIUM, CHROMEDRIVER):
            if not os.access(chemin, os.X_OK):
                raise RuntimeError(f"{chemin} is needed (scripts/install-deps.sh: chromium chromium-driver)")
        self.delai = delai
        self.profil = tempfile.mkdtemp(prefix="chromium-essai-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for d in DRAPEAUX + [f"--user-data-dir={self.profil}"]:
            options.add_argument(d)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        try:
            self.pilote = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        except Exception:
            shutil.rmtree(self.profil, ignore_errors=True)
            raise
        self.pilote.set_script_timeout(delai)
        self.pilote.set_page_load_timeout(delai)
        self.journal = []

    def __enter__(self):
        return self

    def __exit__(self, *erreur):
        self.fermer()

    def fermer(self):
        try:
            self.pilote.quit()
        finally:
            shutil.rmtree(self.profil, ignore_errors=True)

    def identifiants(self, utilisateur, mot_de_passe):
        """HTTP Basic credentials sent with every request of the browser (UTF-8)."""
        jeton = base64.b64encode(f"{utilisateur}:{mot_de_passe}".encode("utf-8")).decode("ascii")
        self.pilote.execute_cdp_cmd("Network.enable", {})
        self.pilote.execute_cdp_cmd("Network.setExtraHTTPHeaders", {"headers": {"Authorization": "Basic " + jeton}})

    def ouvrir(self, url):
        self.pilote.get(url)

    def executer(self, script, *arguments):
        return self.pilote.execute_script(script, *arguments)

    def asynchrone(self, script, *arguments):
        """A script that ends by calling its last argument with its result."""
        return self.pilote.execute_async_script(script, *arguments)

    def attendre(self, condition, delai=None):
        """Until the script `condition` returns a true value; raises on time-out."""
        fin = time.monotonic() + (delai or self.delai)
        while time.monotonic() < fin:
            if self.executer(condition):
                return
            time.sleep(0.05)
        raise AssertionError(f"still false after {delai or self.delai} s: {condition}")

    def messages(self):
        """Every entry of the browser log so far (kept across calls)."""
        self.journal += self.pilote.get_log("browser")
        return self.journal

    def erreurs(self):
        """The browser log's errors (SEVERE): script errors, failed loads."""
        return [m["message"] for m in self.messages() if m.get("level") == "SEVERE"]
