// A small catalogue of the web spaces built in memory for the tests of the
// HTTP catalogue, the translation script and the file handlers: two spaces
// (0 "Admin", 1 "Autre"), a loading style sheet and script, group members
// (one served unminified, one per space only, one without progression), an
// image, and the grouped script and style sheet. Resource mode reads the
// packed form (checksums in the declarations as the packer writes them);
// folder mode reads the same tree written to disk.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/serialisation/Mathematique.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/ProtectionCRCFichierRessource.h"

namespace tessaron::essai {

// Enters into each resource name through NomRessource, so a reader opened with another instance
// name finds nothing.
inline const UString KInstanceCatalogueHttp = u"EssaiHttp";
// Relative to wwwroot; Reconstruire and EcrireDossier spell the same path out, so the three must
// change together.
inline const UString KPrincipaleCatalogueHttp = u"D\\main.xml";

// FFichiers is the source and the rest is derived from it. A test that changes a file's bytes must
// call Reconstruire, or the checksums and resources still describe the old bytes.
class TCatalogueHttpEssai : public ISourceRessourcesWeb {
 public:
  TCatalogueHttpEssai() {
    // The image is given its length, 10, because a plain literal would stop at the first NUL and
    // lose two bytes. ObjetMessage.js has no final semicolon, unlike the other scripts, which
    // matters when scripts are joined.
    FFichiers = {
        {"css\\Chargement.css", "#chargement{top:0}"},
        {"script\\Chargement.js", "var GMessageInformatifChargement = {};"},
        {"script\\ObjetApplicationConsoles.js", "var App = 1;"},
        {"script\\ObjetMessage.js", "var Msg = 2"},
        {"script\\ObjetListe.js", "var Liste = 3;"},
        {"script\\ObjetTreeView.v2.js", "var Arbre = 4;"},
        {"script\\ObjetFenetre_Impression.js", "var Imp = 5;"},
        {"script\\ObjetFenetre_SelecteurCouleur.js", "var Coul = 6;"},
        {"script\\ObjetFenetre_GenerationPdf.js", "var Pdf = 7;"},
        {"script\\ObjetFenetre_LienPdf.js", "var Lien = 8;"},
        {"script\\Autre.js", "var Autre = 9;"},
        {"css\\Commun.css", "body{margin:0}"},
        {"image\\logo.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
    };
    Reconstruire();
  }

  // Rebuilds the declarations (after a change of a file's bytes).
  void Reconstruire() {
    // Nom reads each checksum from FFichiers and throws if the name is missing there. A file added
    // to FFichiers alone becomes a resource but stays undeclared.
    const std::string LFichiers =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<fichiers regroupementJS=\"js\" regroupementCSS=\"css\">\n"
        "  <fichier commande=\"nepasnumeroter\" espace=\"TOUS\" media=\"screen\">" +
        Nom("css\\Chargement.css") +
        "</fichier>\n"
        "  <fichier commande=\"nepasnumeroter\" espace=\"TOUS\" progression=\"false\">" +
        Nom("script\\Chargement.js") +
        "</fichier>\n"
        "  <fichier espace=\"Admin\">" +
        Nom("script\\ObjetApplicationConsoles.js") + Nom("script\\ObjetListe.js") +
        Nom("script\\ObjetTreeView.v2.js") + Nom("script\\ObjetFenetre_Impression.js") +
        Nom("script\\ObjetFenetre_SelecteurCouleur.js") +
        Nom("script\\ObjetFenetre_GenerationPdf.js") + Nom("script\\ObjetFenetre_LienPdf.js") +
        "</fichier>\n"
        "  <fichier espace=\"TOUS\" offuscation=\"ignorer\">" +
        Nom("script\\ObjetMessage.js") +
        "</fichier>\n"
        "  <fichier espace=\"Autre\" progression=\"false\">" +
        Nom("script\\Autre.js") +
        "</fichier>\n"
        "  <fichier espace=\"TOUS\">" +
        Nom("css\\Commun.css") +
        "</fichier>\n"
        "  <fichier commande=\"nepasnumeroter\" espace=\"TOUS\">" +
        Nom("image\\logo.png") +
        "</fichier>\n"
        "</fichiers>\n";
    // The grouped files have no bytes in FFichiers, so their names are written directly, without a
    // checksum.
    const std::string LGroupes =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<fichiers commande=\"regrouper\">\n"
        "  <fichier espace=\"TOUS\" "
        "regroupement=\"css\"><nom>Admin\\css\\Groupe.css</nom></fichier>\n"
        "  <fichier espace=\"TOUS\" "
        "regroupement=\"js\"><nom>Admin\\script\\Groupe.js</nom></fichier>\n"
        "</fichiers>\n";
    // Stored before the main file is composed, because Declaration takes its checksums from here.
    // A changed byte in Commun.css alters its checksum in fichiers.xml, and so the checksum of
    // fichiers.xml in main.xml.
    FDeclarations["D\\fichiers.xml"] = LFichiers;
    FDeclarations["D\\groupes.xml"] = LGroupes;
    FPrincipale =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<declarations>\n  "
        "<chemin>sources\\</chemin>\n" +
        Declaration("D\\fichiers.xml") + Declaration("D\\groupes.xml") +
        "  <espace valeur=\"0\">Admin</espace>\n  <espace valeur=\"1\">Autre</espace>\n"
        "</declarations>\n";
    // Emptied first so that a file removed from FFichiers does not linger. This also ends the life
    // of the views handed out by Ressource.
    FRessources.clear();
    for (const auto& [n, c] : FFichiers) FRessources[NomRessource(n)] = c;
    for (const auto& [n, c] : FDeclarations) FRessources[NomRessource(n)] = c;
    // The main file alone is keyed with its root folder; the others use the bare names found in
    // the declarations.
    FRessources[NomRessource("wwwroot\\D\\main.xml")] = FPrincipale;
  }

  // The view points into the map and holds until the next Reconstruire or the end of the
  // catalogue. An unknown name gives nullopt, an empty file an empty view.
  std::optional<std::string_view> Ressource(const UString& ANom) const override {
    auto e = FRessources.find(ANom);
    if (e == FRessources.end()) return std::nullopt;
    return std::string_view(e->second);
  }

  // The tree of folder mode under ABase.
  void EcrireDossier(const std::filesystem::path& ABase) const {
    auto Ecrire = [&](const std::string& ANom, const std::string& AContenu) {
      std::string n = ANom;
      // A backslash is an ordinary character in a POSIX file name, so without this the tree would
      // be flat: css\Commun.css would be one file, not a file in a folder.
      for (char& c : n)
        if (c == '\\') c = '/';
      const auto p = ABase / n;
      std::filesystem::create_directories(p.parent_path());
      // Binary mode keeps the bytes as they are, so the checksums still match. The temporary
      // stream closes at the end of the statement, before anything reads the file.
      std::ofstream(p, std::ios::binary) << AContenu;
    };
    // This prefix is the folder that main.xml gives in its chemin element; the two must agree.
    for (const auto& [n, c] : FFichiers) Ecrire("sources\\" + n, c);
    for (const auto& [n, c] : FDeclarations) Ecrire("sources\\" + n, c);
    Ecrire("wwwroot\\D\\main.xml", FPrincipale);
  }

  // The checksum as the declarations carry it: the CRC-32 of the exact bytes, then turned into its
  // protected text form.
  static UString Protege(std::string_view AOctets) {
    return TProtectionCRCFichierRessource::CalculerCRC32Protege(
        TMethodesMathematique::Crc32(AOctets.data(), AOctets.size()));
  }
  static UString NomRessource(const std::string& ANom) {
    return NomRessourceFichierInternet(KInstanceCatalogueHttp, DepuisUtf8(ANom));
  }

  // Public so that tests can alter the content. The first two are keyed by UTF-8 names with
  // backslashes, FRessources by the full resource name.
  std::map<std::string, std::string> FFichiers;
  std::map<std::string, std::string> FDeclarations;
  std::string FPrincipale;
  std::map<UString, std::string> FRessources;

 private:
  // The name goes into the XML unescaped, so it must not contain characters such as & or <.
  std::string Nom(const std::string& ANom) const {
    return "<nom CRC=\"" + VersUtf8(Protege(FFichiers.at(ANom))) + "\">" + ANom + "</nom>";
  }
  // Needs the declaration already stored in FDeclarations; at() throws otherwise.
  std::string Declaration(const std::string& ANom) const {
    return "  <declaration CRC=\"" + VersUtf8(Protege(FDeclarations.at(ANom))) + "\">" + ANom +
           "</declaration>\n";
  }
};

}  // namespace tessaron::essai
