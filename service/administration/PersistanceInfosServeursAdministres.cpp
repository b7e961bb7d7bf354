// The list of administrable servers: its entries read from and written to a
// settings file under the list's lock.
#include "service/administration/PersistanceInfosServeursAdministres.h"

#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "service/application/ParametresServicesNT.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

namespace {

// Reads, edits and saves the XML list of servers. Each operation of
// TPersistanceInfosServeursAdministres takes FMutex, then builds a TListeServeurs, which loads the
// document and prunes it. It then works either on the entries read or on the nodes themselves.
// Changes stay in memory until Enregistrer writes the document, so the lock has to cover
// everything from the load to the save. Lookups by identifier ignore case and go through
// MemeIdentifiantServeur.
constexpr UStringView KFichierServeursAdministres = u"ListeServeursAdministrables.xml";
constexpr UStringView KServeurs = u"SERVEURS";
constexpr UStringView KServeur = u"SERVEUR";
constexpr UStringView KNomTubeNomme = u"NOMTUBENOMME";
constexpr UStringView KNom = u"NOM";
constexpr UStringView KDescriptif = u"DESCRIPTIF";
constexpr UStringView KIdentifiant = u"IDENTIFIANTSERVICEWINDOWS";
constexpr UStringView KCheminExe = u"CHEMINCOMPLETEXE";
constexpr UStringView KTypeVersion = u"TypeVersion";
constexpr UStringView KNumero = u"Numero";
constexpr UStringView KGuid = u"GUID";

// The first child element named ANom, or nil.
TNoeudXML FilsServeur(const TNoeudXML& ANoeud, UStringView ANom) {
  // Only direct children are looked at, so an element of the same name nested deeper is not found.
  // Text nodes between elements are stepped over.
  for (TNoeudXML n = ANoeud.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == ELEMENT_NODE && n.Nom() == ANom) return n;
  return {};
}

// The text of the child element ANom; empty when missing.
UString TexteFilsServeur(const TNoeudXML& ANoeud, UStringView ANom) {
  UString r;
  if (TNoeudXML e = FilsServeur(ANoeud, ANom))
    for (TNoeudXML n = e.PremierFils(); n; n = n.FrereSuivant())
      if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) r += n.Valeur();
  return r;
}

// The version held by "TypeVersion"; empty when missing or when a number is
// not one from 0 to 255.
TypeVersion VersionServeur(const TNoeudXML& ANoeud) {
  // Numbers are kept in document order, and other children are ignored. One bad number discards
  // the whole version rather than leaving a shortened one: "4", "1", "300" gives an empty version,
  // not 4.1.
  TypeVersion r;
  TNoeudXML LVersion = FilsServeur(ANoeud, KTypeVersion);
  if (!LVersion) return r;
  for (TNoeudXML n = LVersion.PremierFils(); n; n = n.FrereSuivant()) {
    if (n.TypeNoeud() != ELEMENT_NODE || n.Nom() != KNumero) continue;
    UString LTexte;
    for (TNoeudXML t = n.PremierFils(); t; t = t.FrereSuivant())
      if (t.TypeNoeud() == TEXT_NODE) LTexte += t.Valeur();
    int32_t v;
    // The range check has to come before the cast below, which would otherwise turn 256 into 0.
    if (!detail::LireEntier(LTexte, v) || v < 0 || v > 255) return TypeVersion();
    r.Numeros.push_back(static_cast<uint8_t>(v));
  }
  return r;
}

// AAvant is the sibling the new element goes in front of, which lets an update put the version
// back where the old one stood. The numbers are widened to int to suit "%d".
void EcrireVersionServeur(TNoeudXML ANoeud, const TypeVersion& AVersion, TNoeudXML AAvant = {}) {
  TNoeudXML LVersion = ANoeud.CreerFils(ELEMENT_NODE, KTypeVersion, AAvant);
  for (uint8_t n : AVersion.Numeros) AjouterElementXml(LVersion, KNumero, Format(u"%d", {int(n)}));
}

// Both sides are upper-cased by the same function, so the comparison does not depend on how either
// was typed or stored.
bool MemeIdentifiantServeur(UStringView a, UStringView b) {
  return MajusculesLocale(a) == MajusculesLocale(b);
}

// Noeud is the element Infos was read from, kept so that an operation can remove or edit exactly
// that entry.
struct TEntreeServeur {
  TNoeudXML Noeud;
  TypeInfosServeurAdministre Infos;
};

// The list open for one operation: the entries read, those whose executable
// is gone removed from the document (and the file saved then).
struct TListeServeurs {
  // Declared before Entrees, so it is destroyed after the nodes they hold.
  IPtr<TPersistanceParametresApplicatif> Parametres;
  std::vector<TEntreeServeur> Entrees;

  // Building the list may write the file, so the caller must already hold the lock. A file without
  // "SERVEURS" gives an empty list and is not written here.
  explicit TListeServeurs(const UString& AFichier)
      : Parametres(Nouveau<TPersistanceParametresApplicatif>(AFichier)) {
    TNoeudXML LServeurs = ChercherElementParTag(Parametres->GetRacine(), KServeurs);
    if (!LServeurs) return;
    bool LSupprime = false;
    for (TNoeudXML n = LServeurs.PremierFils(); n;) {
      // Taken before the node may be removed, since a removed node no longer leads to its sibling.
      TNoeudXML LSuivant = n.FrereSuivant();
      if (n.TypeNoeud() == ELEMENT_NODE && n.Nom() == KServeur) {
        TypeInfosServeurAdministre i;
        i.CheminCompletExe = TexteFilsServeur(n, KCheminExe);
        // An entry with no path is treated like one whose executable is gone: both are dropped.
        if (!i.CheminCompletExe.empty() && TFile::Exists(i.CheminCompletExe)) {
          i.NomTubeNomme = TexteFilsServeur(n, KNomTubeNomme);
          i.Nom = TexteFilsServeur(n, KNom);
          i.Descriptif = TexteFilsServeur(n, KDescriptif);
          i.IdentifiantServiceWindows = TexteFilsServeur(n, KIdentifiant);
          i.Version = VersionServeur(n);
          i.GUID = TexteFilsServeur(n, KGuid);
          Entrees.push_back({n, std::move(i)});
        } else {
          LServeurs.SupprimerFils(n);
          LSupprime = true;
        }
      }
      n = LSuivant;
    }
    // One save covers all the removals, and a list with nothing to drop is not rewritten.
    if (LSupprime) Parametres->Enregistrer();
  }

  // Looks the element up at each call. With ACreer false the result may be nil, which the caller
  // has to test.
  TNoeudXML Serveurs(bool ACreer) {
    TNoeudXML LRacine = Parametres->GetRacine();
    TNoeudXML r = ChercherElementParTag(LRacine, KServeurs);
    if (!r && ACreer) r = LRacine.CreerFils(ELEMENT_NODE, KServeurs);
    return r;
  }
};

}  // namespace

// The result can be handed to TrouverServeurAdministre, which accepts either form, but it finds
// nothing by a GUID that several entries share.
UString NomServeurAdministre(const TypeInfosServeurAdministre& AInfos) {
  return AInfos.GUID.empty() ? AInfos.IdentifiantServiceWindows : AInfos.GUID;
}

const TypeInfosServeurAdministre* TrouverServeurAdministre(
    const std::vector<TypeInfosServeurAdministre>& AListe, UStringView AServeur) {
  // The whole list is searched by identifier first, so a match there wins over an earlier entry
  // whose GUID is AServeur.
  for (const TypeInfosServeurAdministre& i : AListe)
    if (MemeIdentifiantServeur(i.IdentifiantServiceWindows, AServeur)) return &i;
  const TypeInfosServeurAdministre* r = nullptr;
  for (const TypeInfosServeurAdministre& i : AListe)
    if (!i.GUID.empty() && i.GUID == AServeur) {
      // A second entry with this GUID makes the name ambiguous, and returning either one could act
      // on the wrong server.
      if (r != nullptr) return nullptr;
      r = &i;
    }
  return r;
}

UString NomVerrouServeursAdministres(UStringView ANommage1, UStringView AIDComposant,
                                     const TypeVersion& AVersion, UStringView ANommage3) {
  // A missing number counts as 0. The two numbers are written with no separator: 5 and 2 give
  // "52", and an empty version gives "00". Processes sharing the list must pass the same four
  // values to get the same lock.
  const int LMajeure = AVersion.Numeros.size() > 0 ? AVersion.Numeros[0] : 0;
  const int LMineure = AVersion.Numeros.size() > 1 ? AVersion.Numeros[1] : 0;
  return Format(u"Global\\%s%s%d%d%s", {ANommage1, AIDComposant, LMajeure, LMineure, ANommage3});
}

TPersistanceInfosServeursAdministres::TPersistanceInfosServeursAdministres(
    const UString& ARepertoire, UString ANomVerrou)
    : FNomFichier(TPath::Make(ARepertoire, KFichierServeursAdministres)),
      FMutex(std::move(ANomVerrou)) {}

std::vector<TypeInfosServeurAdministre>
TPersistanceInfosServeursAdministres::GetInfosServeursAdministres() {
  // Declared before the list so that it is released after the list is destroyed.
  TPriseVerrou LPrise(FMutex);
  TListeServeurs LListe(FNomFichier);
  std::vector<TypeInfosServeurAdministre> r;
  // The entries can be moved from because the list is discarded on return.
  for (auto& e : LListe.Entrees) r.push_back(std::move(e.Infos));
  return r;
}

bool TPersistanceInfosServeursAdministres::AjouterInfosServeur(
    const TypeInfosServeurAdministre& AInfos, TypeVersion& AAncienneVersion) {
  AAncienneVersion = TypeVersion();
  TPriseVerrou LPrise(FMutex);
  TListeServeurs LListe(FNomFichier);
  // These pointers stay valid because Entrees is neither grown nor reordered below.
  std::vector<TEntreeServeur*> LMemes, LAnciennes;
  // The entry this server wrote under its identifier without the data root's
  // checksum (same instance, same program) is the same server's.
  const UString LSansRacine = IdentifiantServiceSansRacine(AInfos.IdentifiantServiceWindows);
  for (auto& e : LListe.Entrees)
    if (MemeIdentifiantServeur(e.Infos.IdentifiantServiceWindows, AInfos.IdentifiantServiceWindows))
      LMemes.push_back(&e);
    else if (!LSansRacine.empty() &&
             MemeIdentifiantServeur(e.Infos.IdentifiantServiceWindows, LSansRacine) &&
             e.Infos.GUID == AInfos.GUID && e.Infos.CheminCompletExe == AInfos.CheminCompletExe)
      LAnciennes.push_back(&e);
  // Two entries for the identifier, or one left under the older form, force a rewrite even when
  // the data match, so that the surplus goes.
  if (LMemes.size() == 1 && LAnciennes.empty()) {
    const TypeInfosServeurAdministre& i = LMemes.front()->Infos;
    if (i.Nom == AInfos.Nom && i.Descriptif == AInfos.Descriptif &&
        i.NomTubeNomme == AInfos.NomTubeNomme && i.CheminCompletExe == AInfos.CheminCompletExe &&
        i.Version == AInfos.Version)
      return false;
  }
  // Every entry of the identifier goes: one entry per identifier remains.
  for (TEntreeServeur* e : LMemes) {
    // If several entries hold a different version, the last one in file order is reported.
    if (e->Infos.Version != AInfos.Version) AAncienneVersion = e->Infos.Version;
    e->Noeud.Parent().SupprimerFils(e->Noeud);
  }
  for (TEntreeServeur* e : LAnciennes) e->Noeud.Parent().SupprimerFils(e->Noeud);
  // The entry is built afresh once the old ones are gone, and "SERVEURS" is created if this is the
  // first server.
  TNoeudXML LServeur = LListe.Serveurs(true).CreerFils(ELEMENT_NODE, KServeur);
  AjouterElementXml(LServeur, KNomTubeNomme, AInfos.NomTubeNomme);
  AjouterElementXml(LServeur, KNom, AInfos.Nom);
  AjouterElementXml(LServeur, KDescriptif, AInfos.Descriptif);
  AjouterElementXml(LServeur, KIdentifiant, AInfos.IdentifiantServiceWindows);
  AjouterElementXml(LServeur, KCheminExe, AInfos.CheminCompletExe);
  EcrireVersionServeur(LServeur, AInfos.Version);
  AjouterElementXml(LServeur, KGuid, AInfos.GUID);
  return LListe.Parametres->Enregistrer();
}

bool TPersistanceInfosServeursAdministres::SupprimerServeur(
    const UString& AIdentifiantServiceWindows) {
  TPriseVerrou LPrise(FMutex);
  TListeServeurs LListe(FNomFichier);
  // The search runs on the document rather than on Entrees. Entries without an executable went
  // when the list was opened, so naming one of them returns false.
  TNoeudXML LServeurs = LListe.Serveurs(false);
  if (!LServeurs) return false;
  bool LTrouve = false;
  for (TNoeudXML n = LServeurs.PremierFils(); n;) {
    TNoeudXML LSuivant = n.FrereSuivant();
    if (n.TypeNoeud() == ELEMENT_NODE && n.Nom() == KServeur &&
        MemeIdentifiantServeur(TexteFilsServeur(n, KIdentifiant), AIdentifiantServiceWindows)) {
      LServeurs.SupprimerFils(n);
      LTrouve = true;
    }
    n = LSuivant;
  }
  // The file is saved only if something was removed.
  return LTrouve && LListe.Parametres->Enregistrer();
}

// Matches on the executable rather than the identifier, so instances that share a program are
// updated together.
void TPersistanceInfosServeursAdministres::MettreAJourVersionInstallation(
    const UString& ACheminCompletExe, const TypeVersion& ANouvelleVersion) {
  TPriseVerrou LPrise(FMutex);
  TListeServeurs LListe(FNomFichier);
  bool LTrouve = false;
  for (auto& e : LListe.Entrees) {
    // Paths compare with their case: another case names another file.
    if (e.Infos.CheminCompletExe != ACheminCompletExe) continue;
    TNoeudXML LAncienne = FilsServeur(e.Noeud, KTypeVersion);
    // The insertion point is found before the old element is removed, because its next sibling
    // cannot be reached afterwards. An entry that had no version gets one in front of its "GUID",
    // the order AjouterInfosServeur writes.
    TNoeudXML LAvant = LAncienne ? LAncienne.FrereSuivant() : FilsServeur(e.Noeud, KGuid);
    if (LAncienne) e.Noeud.SupprimerFils(LAncienne);
    EcrireVersionServeur(e.Noeud, ANouvelleVersion, LAvant);
    LTrouve = true;
  }
  if (LTrouve) LListe.Parametres->Enregistrer();
}

}  // namespace tessaron
