// The reading of the web file declarations (pugixml stays in this source).
#include "web/UtilitaireDeclarationFichiersInternet.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "database/OptionsCommunProduits.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "foundation/serialisation/Mathematique.h"
#include "foundation/systeme/CvPath.h"
#include "web/ProtectionCRCFichierRessource.h"

namespace tessaron {

namespace {

// Trims spaces, tabs and line breaks at both ends. The result views the same characters, so the
// source text must outlive it.
UStringView RognerDeclarations(UStringView s) {
  while (!s.empty() &&
         (s.front() == u' ' || s.front() == u'\t' || s.front() == u'\r' || s.front() == u'\n'))
    s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == u' ' || s.back() == u'\t' || s.back() == u'\r' || s.back() == u'\n'))
    s.remove_suffix(1);
  return s;
}

// Keeps empty pieces: "a,,b" gives three, and an empty text gives one empty piece. Callers can
// therefore read element 0 without a test, and drop the empty pieces themselves where they matter.
std::vector<UStringView> CouperDeclarations(UStringView s, char16_t ASeparateur) {
  std::vector<UStringView> r;
  size_t LDebut = 0;
  for (;;) {
    size_t LFin = s.find(ASeparateur, LDebut);
    r.push_back(s.substr(LDebut, LFin == UStringView::npos ? UStringView::npos : LFin - LDebut));
    if (LFin == UStringView::npos) return r;
    LDebut = LFin + 1;
  }
}

// Takes the element's direct text; a missing node or one without text gives an empty string, as
// pugixml accepts null nodes.
UString TexteDeclarations(const pugi::xml_node& ANoeud) {
  return DepuisUtf8(ANoeud.child_value());
}

// AValeur is left untouched when the attribute is absent, and Deriver relies on this to keep
// inherited values. An attribute present but empty does replace the value.
bool AttributDeclarations(const pugi::xml_node& ANoeud, const char* ANom, UString& AValeur) {
  pugi::xml_attribute a = ANoeud.attribute(ANom);
  if (!a) return false;
  AValeur = DepuisUtf8(a.value());
  return true;
}

void RemplacerToutDeclarations(UString& s, UStringView ADe, UStringView AVers) {
  // Resumes after the inserted text, so a replacement that contains the searched text cannot loop.
  // ADe must not be empty.
  for (size_t p = s.find(ADe); p != UString::npos; p = s.find(ADe, p + AVers.size()))
    s.replace(p, ADe.size(), AVers);
}

}  // namespace

// One shared source, built on the first call and kept for the program's life, so callers may hold
// its address. A resource not found gives nullopt, which stays distinct from one that is found but
// empty.
const ISourceRessourcesWeb& SourceRessourcesProgramme() {
  class TSourceRessourcesNommees final : public ISourceRessourcesWeb {
   public:
    std::optional<std::string_view> Ressource(const UString& ANom) const override {
      const TRessourceNommee* r = TRessourcesNommees::Trouver(UStringView(ANom));
      if (r == nullptr) return std::nullopt;
      return r->Contenu();
    }
  };
  static const TSourceRessourcesNommees LSource;
  return LSource;
}

UString NomRessourceFichierInternet(UStringView ANomInstance, UStringView ANomRelatif) {
  UString LNom(ANomRelatif);
  // The folder prefix must go while its "\" is still there, before separators become "_". With
  // instance "Site", "wwwroot\js\a-b.js" ends as "SITE_JS_A_MOINS_B_JS".
  RemplacerToutDeclarations(LNom, u"wwwroot\\", u"");
  std::replace(LNom.begin(), LNom.end(), u'\\', u'_');
  std::replace(LNom.begin(), LNom.end(), u'.', u'_');
  LNom = MajusculesAscii(UString(ANomInstance) + u"_" + LNom);
  // Runs after the instance name is joined, so "+" and "-" are replaced in that name too.
  RemplacerToutDeclarations(LNom, u"+", u"_PLUS_");
  RemplacerToutDeclarations(LNom, u"-", u"_MOINS_");
  return LNom;
}

// The reading of the XML elements, over the utility's state.
struct TUtilitaireDeclarationFichiersInternet::TLecteur {
  using TFiltre = TypeFiltreInfosFichier;
  // The reader owns nothing: it fills the utility's lists and counters through this reference, and
  // must not outlive it.
  TUtilitaireDeclarationFichiersInternet& D;

  void Analyser(pugi::xml_document& ADocument, std::string_view AOctets, const UString& ANom) {
    pugi::xml_parse_result r = ADocument.load_buffer(AOctets.data(), AOctets.size(),
                                                     pugi::parse_default, pugi::encoding_utf8);
    if (!r)
      throw EDeclarationFichiersInternet(u"Déclaration de fichiers internet illisible : " + ANom +
                                         u" (" + DepuisUtf8(r.description()) + u", octet " +
                                         U(std::to_string(r.offset)) + u")");
  }

  // Folder mode reads the file itself; resource mode its resource.
  bool LireFichier(const UString& ANomRelatif, std::string& AOctets) {
    UString LComplet;
    if (!D.TrouverFichier(ANomRelatif, LComplet)) return false;
    // A file that is found but cannot be opened or read is reported to the caller like a missing
    // one. An empty file is a success with no bytes.
    try {
      TFileStream f(VersUtf8(LComplet), fmOpenRead);
      AOctets.resize(static_cast<size_t>(f.GetSize()));
      if (!AOctets.empty()) f.ReadBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
      return true;
    } catch (const EStreamError&) {
      return false;
    }
  }

  // The widest set of spaces, from which the filters start; it is complete only once all the space
  // elements have been read.
  TypeGenresEspace TousLesEspaces() const {
    TypeGenresEspace r;
    for (const auto& [n, v] : D.FListeEspaces) r.Inclure(v);
    return r;
  }

  TFiltre Deriver(const TFiltre& AHerite, const pugi::xml_node& AElement, bool AFichier) const {
    // Starts from a copy of the parent's filter: text attributes replace the inherited value when
    // present, while the debug modes and the spaces can only narrow.
    TFiltre f = AHerite;
    AttributDeclarations(AElement, "media", f.Media);
    AttributDeclarations(AElement, "progression", f.Progression);
    AttributDeclarations(AElement, "regroupement", f.Regroupement);
    AttributDeclarations(AElement, "regroupementJS", f.RegroupementJS);
    AttributDeclarations(AElement, "regroupementCSS", f.RegroupementCSS);
    UString LValeur;
    bool LDebugSeul = false;
    if (AttributDeclarations(AElement, "commande", LValeur)) {
      if (LValeur == u"numeroter")
        f.Commande = CommandeFichierInternet_Numeroter;
      else if (LValeur == u"nepasnumeroter")
        f.Commande = CommandeFichierInternet_NePasNumeroter;
      else if (LValeur == u"regrouper")
        f.Commande = CommandeFichierInternet_Regrouper;
      else
        f.Commande = CommandeFichierInternet_Ignorer;
      // Besides its own effect on the mode, "DEBUG" has just taken the branch for unlisted
      // commands, so the file also gets the ignore command.
      LDebugSeul = LValeur == u"DEBUG";
    }
    if (AttributDeclarations(AElement, "offuscation", LValeur) && LValeur == u"ignorer")
      f.IgnorerOffuscation = true;
    TypeInclusionsDebug LPropre{TID_Debug, TID_Prod};
    // LValeur may still hold the text of an earlier attribute, so it is emptied when "debug" is
    // absent; otherwise the tests below would read that older text.
    AttributDeclarations(AElement, "debug", LValeur) || (LValeur.clear(), true);
    if (LDebugSeul || LValeur == u"true")
      LPropre = {TID_Debug};
    else if (LValeur == u"false")
      LPropre = {TID_Prod};
    // An intersection, so a child cannot reopen a mode its parent closed: a debug child under a
    // production parent ends with an empty set and is read in neither mode.
    f.InclusionsDebug = f.InclusionsDebug * LPropre;
    // Spaces are narrowed at file level alone. A file element that names no space gets an empty
    // set here, not the inherited one.
    if (AFichier) f.GenresEspace = f.GenresEspace * EspacesElement(AElement);
    return f;
  }

  // Union of three sources: the "espace" attribute, the "espace" children and the "pour" children.
  // A "pour" without a product applies whatever the product is, while one with a product counts
  // only if it is accepted.
  TypeGenresEspace EspacesElement(const pugi::xml_node& AElement) const {
    TypeGenresEspace r;
    UString LValeur;
    if (AttributDeclarations(AElement, "espace", LValeur)) r = r + D.EvaluerEspaces(LValeur);
    for (pugi::xml_node e : AElement.children("espace"))
      r = r + D.EvaluerEspaces(TexteDeclarations(e));
    for (pugi::xml_node p : AElement.children("pour")) {
      UString LProduits;
      if (AttributDeclarations(p, "produit", LProduits) && !D.ProduitAccepte(LProduits)) continue;
      if (AttributDeclarations(p, "espace", LValeur)) r = r + D.EvaluerEspaces(LValeur);
    }
    return r;
  }

  static UString NomDeclare(UString ANom) {
    // The reverse of the replacement made for resource names: "a_PLUS_b.js" in a declaration
    // stands for the file "a+b.js".
    RemplacerToutDeclarations(ANom, u"_PLUS_", u"+");
    RemplacerToutDeclarations(ANom, u"_MOINS_", u"-");
    return ANom;
  }

  void LireElementFichier(const pugi::xml_node& AElement, const TFiltre& AHerite) {
    TFiltre f = Deriver(AHerite, AElement, true);
    // Stops before anything is counted or registered, the nested files included.
    if (!f.InclusionsDebug.Contient(D.FModeFichiersDebug)) return;
    // An element reserved for debug mode may list further files inside it. They are registered
    // before its own names, with the ignore command and without a CRC, and this loop does not
    // count them.
    if (f.InclusionsDebug == TypeInclusionsDebug{TID_Debug}) {
      TFiltre LImbrique = f;
      LImbrique.Commande = CommandeFichierInternet_Ignorer;
      for (pugi::xml_node e : AElement.children("fichier"))
        for (pugi::xml_node n : e.children("nom"))
          D.EnregistrerFichier(NomDeclare(TexteDeclarations(n)), UString(), LImbrique, true);
    }
    for (pugi::xml_node n : AElement.children("nom")) {
      UString LNom = NomDeclare(TexteDeclarations(n));
      TFiltre LFiltre = f;
      UString LExtension;
      // Searches for the last dot or separator together, so a dot in a folder name is not taken
      // for an extension: "lib.v2\a" has none.
      size_t LPoint = LNom.find_last_of(u".\\/");
      if (LPoint != UString::npos && LNom[LPoint] == u'.')
        LExtension = MinusculesAscii(UStringView(LNom).substr(LPoint));
      if (LExtension == u".js" || LExtension == u".css") {
        // An explicit group wins; the group specific to scripts or to style sheets fills in only
        // when there is none.
        if (LFiltre.Regroupement.empty())
          LFiltre.Regroupement = LExtension == u".js" ? f.RegroupementJS : f.RegroupementCSS;
        // A group is kept only under the ignore and regroup commands; under the others, and for
        // files that are neither .js nor .css, it is emptied.
        if (LFiltre.Commande != CommandeFichierInternet_Ignorer &&
            LFiltre.Commande != CommandeFichierInternet_Regrouper)
          LFiltre.Regroupement.clear();
      } else {
        LFiltre.Regroupement.clear();
      }
      ++D.FNombreFichiers;
      UString LCRC;
      AttributDeclarations(n, "CRC", LCRC);
      D.EnregistrerFichier(std::move(LNom), std::move(LCRC), LFiltre, false);
    }
  }

  void LireDeclaration(const pugi::xml_node& ADeclaration, const TFiltre& ADepart) {
    TFiltre f = Deriver(ADepart, ADeclaration, false);
    // Tested before the file is looked for, so a declaration outside the current mode is neither
    // read nor reported as missing.
    if (!f.InclusionsDebug.Contient(D.FModeFichiersDebug)) return;
    UString LNom = TexteDeclarations(ADeclaration);
    std::string LCopie;
    std::string_view LOctets;
    // LOctets views either the resource or LCopie, which is declared at function level so that it
    // still exists when the bytes are parsed.
    if (D.EstModeRessource()) {
      if (!D.LireRessource(LNom, LOctets)) {
        D.SignalerManquant(LNom);
        return;
      }
      UString LCRC;
      AttributDeclarations(ADeclaration, "CRC", LCRC);
      // An altered declaration is reported and still read.
      if (!TProtectionCRCFichierRessource::ComparerCRC32Protege(
              LCRC, TMethodesMathematique::Crc32(LOctets.data(), LOctets.size())))
        D.SignalerAltere(LNom);
    } else {
      if (!LireFichier(LNom, LCopie)) {
        D.SignalerManquant(LNom);
        return;
      }
      LOctets = LCopie;
    }
    pugi::xml_document d;
    Analyser(d, LOctets, LNom);
    pugi::xml_node LRacine = d.document_element();
    // The root of the declared file refines the filter of the element that named it, and its files
    // inherit the result.
    TFiltre LFichiers = Deriver(f, LRacine, false);
    for (pugi::xml_node e : LRacine.children("fichier")) {
      UString LProduits;
      if (AttributDeclarations(e, "produit", LProduits) && !D.ProduitAccepte(LProduits)) continue;
      LireElementFichier(e, LFichiers);
    }
  }

  void LirePrincipale(const pugi::xml_node& ARacine) {
    // The order of the steps matters: product, search paths and spaces must be in place before the
    // declarations, whose filters and file lookups use them. A null root adds nothing and leaves
    // the product empty.
    D.FIdProduit.clear();
    AttributDeclarations(ARacine.child("produit"), "nom", D.FIdProduit);
    for (pugi::xml_node c : ARacine.children("chemin")) {
      UString LChemin = TexteDeclarations(c);
      std::replace(LChemin.begin(), LChemin.end(), u'\\', u'/');
      LChemin = TPath::Make(D.FChemin, LChemin);
      // Removes trailing separators but leaves at least one character, so that "/" alone remains a
      // path.
      while (LChemin.size() > 1 && (LChemin.back() == u'/' || LChemin.back() == u'\\'))
        LChemin.pop_back();
      D.FListeChemins.Add(std::move(LChemin));
    }
    for (pugi::xml_node e : ARacine.children("espace")) {
      UString LNom = TexteDeclarations(e);
      int64_t LValeur = 0;
      std::string_view v = e.attribute("valeur").value();
      // The first call tests for an error and the second that the whole text was used. An absent,
      // overflowing or partly numeric value such as "12a" gives 0.
      if (std::from_chars(v.data(), v.data() + v.size(), LValeur).ec != std::errc() ||
          std::from_chars(v.data(), v.data() + v.size(), LValeur).ptr != v.data() + v.size())
        LValeur = 0;
      // The number is kept on eight bits, as the set of spaces takes it.
      uint8_t LNumero = static_cast<uint8_t>(LValeur);
      // emplace refuses a name already present, which makes a second declaration an error. Numbers
      // are not compared, so two names may share one.
      if (!D.FListeEspaces.emplace(LNom, LNumero).second)
        throw EDeclarationFichiersInternet(u"Espace déclaré deux fois dans " + D.FNomFichier +
                                           u" : " + LNom);
      UString LGroupes;
      if (!AttributDeclarations(e, "groupe", LGroupes)) continue;
      for (UStringView g : CouperDeclarations(LGroupes, u',')) {
        g = RognerDeclarations(g);
        // The group is created at its first mention; later spaces add their number to the same
        // set.
        if (!g.empty()) D.FListeGroupes[UString(g)].Inclure(LNumero);
      }
    }
    TFiltre LDepart;
    LDepart.GenresEspace = TousLesEspaces();
    for (pugi::xml_node d : ARacine.children("declaration")) LireDeclaration(d, LDepart);
  }
};

// Stores the settings and reads nothing; the work is done by Charger. ASource is kept as a plain
// pointer, so the source must outlive this object, and it may be null.
TUtilitaireDeclarationFichiersInternet::TUtilitaireDeclarationFichiersInternet(
    UString ANomFichier, UString ANomInstance, UString AChemin, bool AFichiersDebug,
    const ISourceRessourcesWeb* ASource)
    : FModeFichiersDebug(AFichiersDebug ? TID_Debug : TID_Prod),
      FChemin(std::move(AChemin)),
      FNomInstance(std::move(ANomInstance)),
      FNomFichier(std::move(ANomFichier)),
      FSource(ASource) {}

TUtilitaireDeclarationFichiersInternet::~TUtilitaireDeclarationFichiersInternet() = default;

// Both conditions are needed: without an instance name, files are read from folders even when the
// option is on.
bool TUtilitaireDeclarationFichiersInternet::EstModeRessource() const {
  return !FNomInstance.empty() && OptionsCommunProduitsFichiersInternet().ActiverLectureRessource;
}

bool TUtilitaireDeclarationFichiersInternet::LireRessource(UStringView ANomRelatif,
                                                           std::string_view& AOctets) const {
  // Without a source each resource counts as missing. On failure AOctets keeps its earlier value;
  // on success it views the source's bytes without copying them.
  if (FSource == nullptr) return false;
  std::optional<std::string_view> r =
      FSource->Ressource(NomRessourceFichierInternet(FNomInstance, ANomRelatif));
  if (!r) return false;
  AOctets = *r;
  return true;
}

TypeGenresEspace TUtilitaireDeclarationFichiersInternet::EvaluerEspaces(
    UStringView AExpression) const {
  // A name may denote both a space and a group, and then gives the union. An unknown name gives an
  // empty set and no error.
  auto Nomme = [this](UStringView ANom) {
    TypeGenresEspace r;
    if (ANom == u"TOUS") {
      for (const auto& [n, v] : FListeEspaces) r.Inclure(v);
      return r;
    }
    if (auto e = FListeEspaces.find(UString(ANom)); e != FListeEspaces.end()) r.Inclure(e->second);
    if (auto g = FListeGroupes.find(UString(ANom)); g != FListeGroupes.end()) r = r + g->second;
    return r;
  };
  TypeGenresEspace LEnsemble;
  for (UStringView LTerme : CouperDeclarations(AExpression, u'+')) {
    LTerme = RognerDeclarations(LTerme);
    if (LTerme.empty()) continue;
    std::vector<UStringView> LNoms = CouperDeclarations(LTerme, u'-');
    LEnsemble = LEnsemble + Nomme(RognerDeclarations(LNoms[0]));
    // Subtraction applies to everything gathered so far, not just to this term: "A+B-A" leaves B.
    // A later term can add a space back, as in "TOUS-A+A".
    for (size_t i = 1; i < LNoms.size(); ++i)
      LEnsemble = LEnsemble - Nomme(RognerDeclarations(LNoms[i]));
  }
  return LEnsemble;
}

bool TUtilitaireDeclarationFichiersInternet::ProduitAccepte(UStringView AProduits) const {
  // Without this test, an empty piece in the list would equal an empty product and be accepted.
  if (FIdProduit.empty()) return false;
  for (UStringView p : CouperDeclarations(AProduits, u','))
    if (RognerDeclarations(p) == UStringView(FIdProduit)) return true;
  return false;
}

// Empties what a load fills and keeps the constructor's settings. Charger does not call it:
// loading again without it would throw at the first space declared a second time.
void TUtilitaireDeclarationFichiersInternet::Vider() {
  FIdProduit.clear();
  FListeChemins.Clear();
  FListeEspaces.clear();
  FListeGroupes.clear();
  FNombreFichiers = 0;
}

void TUtilitaireDeclarationFichiersInternet::Charger() {
  const UString LNomPrincipal = u"wwwroot\\" + FNomFichier;
  std::string LCopie;
  std::string_view LOctets;
  TLecteur L{*this};
  if (EstModeRessource()) {
    // A missing main file is reported in resource mode; in folder mode it simply leaves the bytes
    // empty.
    if (!LireRessource(LNomPrincipal, LOctets)) SignalerManquant(LNomPrincipal);
  } else {
    // The search paths are declared in the main file itself, so that file is looked for under the
    // base folder alone.
    TListeChemins LBase;
    LBase.Add(FChemin);
    UString LComplet;
    if (LBase.TrouverFichier(LNomPrincipal, LComplet)) {
      // LireFichier searches through the utility's state, so the list is replaced for this one
      // call and then put back.
      TListeChemins LSauve = FListeChemins;
      FListeChemins = LBase;
      L.LireFichier(LNomPrincipal, LCopie);
      FListeChemins = std::move(LSauve);
      LOctets = LCopie;
    }
  }
  pugi::xml_document d;
  // pugixml reports an empty buffer as an error, so parsing is skipped. The document's root is
  // then null, and the load ends with nothing declared instead of an exception.
  if (!LOctets.empty()) L.Analyser(d, LOctets, LNomPrincipal);
  L.LirePrincipale(d.document_element());
}

}  // namespace tessaron
