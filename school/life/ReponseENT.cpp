// The workspace reply read in three named steps: the document parsed from
// the bytes (LireDocument), its document element checked against the
// configured namespace (RacineDeLEspaceDeNoms), then each section's pairs
// applied through the kind's service (AppliquerSection). pugixml stays in
// this unit.
#include "school/life/ReponseENT.h"

#include <array>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/MagasinCles.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_MaitreDeStage.h"
#include "school/interfaces/people/ServiceSco_InspecteurPedagogique.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/queries/people/RequetesAuthentifiant.h"

namespace tessaron {

namespace reponse_ent {

TS_RESOURCESTRING(RS_ErreurLectureReponseENT, u"Erreur Lecture Réponse ExportDonneesVersENT");
TS_RESOURCESTRING(RS_EspaceDeNomsENTAbsent, u"Réponse ENT ignorée : espace de noms non configuré");
TS_RESOURCESTRING(RS_EspaceDeNomsENTInattendu, u"Réponse ENT ignorée : espace de noms inattendu");

constexpr char16_t KCleServeur[] = u"Software\\Tessaron\\Serveur";
constexpr char16_t KValeurEspaceDeNoms[] = u"EspaceDeNomsReponseENT";
// Longer identifiers are no login of ours: the pair is skipped.
constexpr size_t KLongueurMaxIdentifiant = 256;

using TModifierLoginCAS = void (*)(TBaseXiSco* B, uint32_t AIndividu,
                                   const TypeLoginChiffre& ALogin);

// The setters use the located service without testing it. AppliquerSection asks the matching Servi
// function first and calls no setter when it answers false.
void ModifierLoginCASMaitre(TBaseXiSco* B, uint32_t AIndividu, const TypeLoginChiffre& ALogin) {
  ServiceRecense<IServiceMaitreDeStage>(B)->ModifierLoginCAS(AIndividu, ALogin);
}
bool MaitresServis(TBaseXiSco* B) {
  return ServiceRecense<IServiceMaitreDeStage>(B) != nullptr;
}
void ModifierLoginCASEleve(TBaseXiSco* B, uint32_t AIndividu, const TypeLoginChiffre& ALogin) {
  ServiceRecense<IServiceEleve>(B)->ModifierLoginCAS(AIndividu, ALogin);
}
bool ElevesServis(TBaseXiSco* B) {
  return ServiceRecense<IServiceEleve>(B) != nullptr;
}
void ModifierLoginCASProfesseur(TBaseXiSco* B, uint32_t AIndividu, const TypeLoginChiffre& ALogin) {
  ServiceRecense<IServiceProfesseur>(B)->ModifierLoginCAS(AIndividu, ALogin);
}
bool ProfesseursServis(TBaseXiSco* B) {
  return ServiceRecense<IServiceProfesseur>(B) != nullptr;
}
// The responsibles' setter answers its refusal as a result.
void ModifierLoginCASResponsable(TBaseXiSco* B, uint32_t AIndividu,
                                 const TypeLoginChiffre& ALogin) {
  // Thrown so that a refusal reaches AppliquerPaire in the same way as for the setters that return
  // nothing.
  if (IPtr<IResultat> r =
          ServiceRecense<IServiceResponsable>(B)->ModifierLoginCAS(AIndividu, ALogin))
    throw EResultat(r);
}
bool ResponsablesServis(TBaseXiSco* B) {
  return ServiceRecense<IServiceResponsable>(B) != nullptr;
}
void ModifierLoginCASInspecteur(TBaseXiSco* B, uint32_t AIndividu, const TypeLoginChiffre& ALogin) {
  ServiceRecense<IServiceInspecteurPedagogique>(B)->ModifierLoginCAS(AIndividu, ALogin);
}
bool InspecteursServis(TBaseXiSco* B) {
  return ServiceRecense<IServiceInspecteurPedagogique>(B) != nullptr;
}
void ModifierLoginCASPersonnel(TBaseXiSco* B, uint32_t AIndividu, const TypeLoginChiffre& ALogin) {
  ServiceRecense<IServicePersonnel>(B)->ModifierLoginCAS(AIndividu, ALogin);
}
bool PersonnelsServis(TBaseXiSco* B) {
  return ServiceRecense<IServicePersonnel>(B) != nullptr;
}

// One kind of person: its container and element, its logins' queries and
// the setter of its service (nil while the kind's service does not offer
// one: the section then changes nothing).
struct TSection {
  // Also the section's name in the report, so changing it changes the text that Lignes gives.
  const char* Conteneur;
  const char* Element;
  // Called for each pair, to find the person from the principal login.
  TRequetesAuthentifiant* (*Requetes)(TBaseXiSco* B);
  TModifierLoginCAS Modifier;
  bool (*Servi)(TBaseXiSco* B);
};

// Sections are applied in the order of this table, whatever their order in the reply. An
// interruption therefore leaves the kinds listed further down untouched.
const std::array<TSection, 6> KSections = {{
    {"Enseignants", "Enseignant",
     [](TBaseXiSco* b) -> TRequetesAuthentifiant* { return b->RequetesAuthentifiantProfesseur(); },
     &ModifierLoginCASProfesseur, &ProfesseursServis},
    {"Eleves", "Eleve",
     [](TBaseXiSco* b) -> TRequetesAuthentifiant* { return b->RequetesAuthentifiantEleve(); },
     &ModifierLoginCASEleve, &ElevesServis},
    {"Responsables", "Responsable",
     [](TBaseXiSco* b) -> TRequetesAuthentifiant* { return b->RequetesAuthentifiantResponsable(); },
     &ModifierLoginCASResponsable, &ResponsablesServis},
    {"MaitresStage", "MaitreStage",
     [](TBaseXiSco* b) -> TRequetesAuthentifiant* {
       return b->RequetesAuthentifiantMaitreDeStage();
     },
     &ModifierLoginCASMaitre, &MaitresServis},
    {"InspecteursPedagogiques", "InspecteurPedagogique",
     [](TBaseXiSco* b) -> TRequetesAuthentifiant* { return b->RequetesAuthentifiantInspecteur(); },
     &ModifierLoginCASInspecteur, &InspecteursServis},
    {"Personnels", "Personnel",
     [](TBaseXiSco* b) -> TRequetesAuthentifiant* { return b->RequetesAuthentifiantPersonnel(); },
     &ModifierLoginCASPersonnel, &PersonnelsServis},
}};

// --- Names and namespaces.

std::string_view NomLocal(std::string_view ANom) {
  // "e:Eleves" gives "Eleves"; a name without a prefix is returned whole. The view points into
  // ANom's characters and must not outlive them.
  const size_t i = ANom.find(':');
  return i == std::string_view::npos ? ANom : ANom.substr(i + 1);
}

// The URI the node's prefix (or the default namespace) is bound to, from
// the node up; nil when unbound.
const char* EspaceDeNomsDe(const pugi::xml_node& ANoeud) {
  // pugixml does not resolve namespaces, so the declarations are searched by hand: "e:Eleve" looks
  // for the attribute "xmlns:e", and plain "Eleve" looks for "xmlns".
  const std::string_view LNom = ANoeud.name();
  const size_t i = LNom.find(':');
  const std::string LAttribut = i == std::string_view::npos
                                    ? std::string("xmlns")
                                    : "xmlns:" + std::string(LNom.substr(0, i));
  // The nearest declaration wins, as XML scoping requires. The walk ends after the document node,
  // whose parent is a null node.
  for (pugi::xml_node n = ANoeud; n; n = n.parent())
    if (const pugi::xml_attribute a = n.attribute(LAttribut.c_str())) return a.value();
  return nullptr;
}

// The prefix itself does not count: two different prefixes bound to the same URI both match. Names
// and URI are compared exactly, case included.
bool EstElementDe(const pugi::xml_node& ANoeud, std::string_view ALocal, std::string_view AUri) {
  if (ANoeud.type() != pugi::node_element || NomLocal(ANoeud.name()) != ALocal) return false;
  const char* u = EspaceDeNomsDe(ANoeud);
  return u && AUri == u;
}

// --- The steps.

// From the bytes, never a file. A reply carrying a DTD is refused whole:
// pugixml expands none of its entities, which would reach the logins as
// written.
bool LireDocument(std::span<const uint8_t> AReponse, pugi::xml_document& ADocument) {
  // parse_default drops a DTD without leaving a node; parse_doctype is what lets the loop below
  // see it. load_buffer works on its own copy, so the document does not depend on AReponse
  // afterwards.
  const pugi::xml_parse_result r = ADocument.load_buffer(AReponse.data(), AReponse.size(),
                                                         pugi::parse_default | pugi::parse_doctype);
  if (!r) return false;
  for (const pugi::xml_node n : ADocument.children())
    if (n.type() == pugi::node_doctype) return false;
  return true;
}

pugi::xml_node RacineDeLEspaceDeNoms(const pugi::xml_document& ADocument, std::string_view AUri) {
  // Only the namespace of the document element is checked, not its name. A mismatch gives a null
  // node, which the caller tests as false.
  const pugi::xml_node r = ADocument.document_element();
  if (!r) return {};
  const char* u = EspaceDeNomsDe(r);
  return u && AUri == u ? r : pugi::xml_node{};
}

// The text of an attribute of the element, trimmed; false when absent,
// empty, too long, not UTF-8 or holding a control character.
bool Identifiant(const pugi::xml_node& AElement, const char* AAttribut, UString& ATexte) {
  const pugi::xml_attribute a = AElement.attribute(AAttribut);
  if (!a) return false;
  // The unsigned casts below matter: where char is signed, the bytes of an accented UTF-8 letter
  // are negative and would be trimmed or refused as control characters.
  std::string_view v = a.value();
  while (!v.empty() && static_cast<unsigned char>(v.front()) <= ' ') v.remove_prefix(1);
  while (!v.empty() && static_cast<unsigned char>(v.back()) <= ' ') v.remove_suffix(1);
  // A coarse bound in bytes before converting: one UTF-16 unit takes at most 3 bytes in UTF-8, so
  // 256 units never need more than 768. The exact limit, in units, is tested after the conversion.
  if (v.empty() || v.size() > KLongueurMaxIdentifiant * 3) return false;
  for (const char c : v)
    if (static_cast<unsigned char>(c) < ' ') return false;
  ATexte = DepuisUtf8(v);
  // Bytes that are no UTF-8 would reach the login replaced: not a login.
  if (VersUtf8(ATexte) != v) return false;
  return !ATexte.empty() && ATexte.size() <= KLongueurMaxIdentifiant;
}

// IdMalvero finds the person and IdCas becomes that person's CAS login. A pair that runs to its
// end adds one to exactly one counter: ignored when an identifier is unusable or no person
// matches, applied when the setter returns, refused when it raises.
void AppliquerPaire(TBaseXiSco* B, const TSection& ASection, const pugi::xml_node& AElement,
                    TBilanSectionENT& ABilan) {
  UString LIdMalvero, LIdCas;
  if (!Identifiant(AElement, "IdMalvero", LIdMalvero) || !Identifiant(AElement, "IdCas", LIdCas)) {
    ++ABilan.Ignores;
    return;
  }
  TypeLoginChiffre L;
  L.SetEnClair(LIdMalvero);
  // Outside the try on purpose of the counts: an exception raised by the query is no refusal of
  // one person, and it leaves the section and ends the run in AppliquerReponseENT.
  const uint32_t LIndividu = ASection.Requetes(B)->TrouverIndividuParLoginPrincipal(L);
  if (LIndividu == 0) {
    ++ABilan.Ignores;
    return;
  }
  TypeLoginChiffre C;
  C.SetEnClair(LIdCas);
  try {
    ASection.Modifier(B, LIndividu, C);
    // Reached only when the setter has returned, so a refused person is never counted as applied
    // too.
    ++ABilan.Appliques;
  } catch (const Exception&) {
    // One refused person does not stop the others.
    ++ABilan.Refuses;
  }
}

void AppliquerSection(TBaseXiSco* B, const TSection& ASection, const pugi::xml_node& ARacine,
                      std::string_view AUri, TBilanSectionENT& ABilan) {
  pugi::xml_node LConteneur;
  for (pugi::xml_node n : ARacine.children())
    if (EstElementDe(n, ASection.Conteneur, AUri)) {
      LConteneur = n;
      // Only the first container of this name is read; a second one in the same reply is passed
      // over.
      break;
    }
  // Presente stays false, and Lignes then leaves the section out of the report.
  if (!LConteneur) return;
  ABilan.Presente = true;
  // Asked once, before any element, so that the setters never run without their service.
  const bool LServie = ASection.Modifier && ASection.Servi && ASection.Servi(B);
  for (pugi::xml_node e : LConteneur.children()) {
    if (!EstElementDe(e, ASection.Element, AUri)) continue;
    // The elements are still counted, so that the report shows what was left aside: three elements
    // without a service give three ignored and NonServie set.
    if (!LServie) {
      ABilan.NonServie = true;
      ++ABilan.Ignores;
      continue;
    }
    AppliquerPaire(B, ASection, e, ABilan);
  }
}

}  // namespace reponse_ent

// The reply is either refused whole, with Refus set, no section recorded and nothing changed, or
// applied section by section. The three refusals come before the first call to a service, and this
// order must be kept.
TBilanReponseENT AppliquerReponseENT(TBaseXiSco* ABase, std::span<const uint8_t> AReponse,
                                     UStringView AEspaceDeNoms) {
  using namespace reponse_ent;
  TBilanReponseENT r;
  // Tested first because an empty URI would match a document that declares xmlns="".
  if (AEspaceDeNoms.empty()) {
    r.Refus = Charger(RS_EspaceDeNomsENTAbsent);
    return r;
  }
  pugi::xml_document LDocument;
  if (!LireDocument(AReponse, LDocument)) {
    r.Refus = Charger(RS_ErreurLectureReponseENT);
    return r;
  }
  // Converted once to UTF-8, the encoding in which pugixml holds names and values, so that the
  // comparisons work on bytes.
  const std::string LUri = VersUtf8(UString(AEspaceDeNoms));
  const pugi::xml_node LRacine = RacineDeLEspaceDeNoms(LDocument, LUri);
  if (!LRacine) {
    r.Refus = Charger(RS_EspaceDeNomsENTInattendu);
    return r;
  }
  for (const TSection& s : KSections) {
    // Recorded before the section is read, so that the counts reached before an interruption stay
    // in the report. The reference is taken anew on each turn, as adding an entry may move the
    // earlier ones.
    TBilanSectionENT& b = r.Sections.emplace_back();
    b.Section = DepuisUtf8(s.Conteneur);
    try {
      AppliquerSection(ABase, s, LRacine, LUri, b);
    } catch (const Exception&) {
      // The sections before keep their changes; the later ones are not read.
      r.Interruption = b.Section;
      break;
    }
  }
  return r;
}

// A refusal is the only line when there is one. Otherwise each section present gives a line such
// as "Réponse ENT, Eleves : 2 appliqué(s), 1 ignoré(s), 0 refusé(s)".
std::vector<UString> TBilanReponseENT::Lignes() const {
  if (!Refus.empty()) return {Refus};
  std::vector<UString> L;
  for (const TBilanSectionENT& s : Sections) {
    if (!s.Presente) continue;
    UString t = u"Réponse ENT, " + s.Section + u" : " + U(std::to_string(s.Appliques)) +
                u" appliqué(s), " + U(std::to_string(s.Ignores)) + u" ignoré(s), " +
                U(std::to_string(s.Refuses)) + u" refusé(s)";
    if (s.NonServie) t += u" ; service non disponible, rien n'est modifié";
    L.push_back(std::move(t));
  }
  // Comes last, after the partial counts of the interrupted section itself.
  if (!Interruption.empty()) L.push_back(u"Réponse ENT interrompue à la section " + Interruption);
  return L;
}

// A missing value, a failed read and a value of another type all give an empty string, which
// AppliquerReponseENT answers with its refusal for a namespace not configured.
UString EspaceDeNomsReponseENT() {
  using namespace reponse_ent;
  TValeurRegistre v;
  try {
    if (!TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleServeur, KValeurEspaceDeNoms, v))
      return {};
  } catch (const Exception&) {
    return {};
  }
  // The text is taken only from a string value; a number stored under the same name counts as not
  // configured.
  return v.Type == rdString ? v.Chaine : UString();
}

}  // namespace tessaron
