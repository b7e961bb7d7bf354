// The competence framework file and its import.
#include "school/base/FormesScoCompetencesImport.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "database/CustomNetDonnee.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServiceSco_Palier.h"
#include "school/base/ServiceSco_PilierDeCompetence.h"

namespace tessaron {

TS_RESOURCESTRING(RS_CptFichierCompetencesTropGrand,
                  u"Fichier des compétences trop volumineux (%d octets)");
TS_RESOURCESTRING(RS_CptFichierCompetencesIllisible, u"Fichier des compétences illisible : %s");
TS_RESOURCESTRING(RS_CptFichierCompetencesAbsent, u"Fichier introuvable : %s");

namespace import_competences {

// A missing attribute gives the empty string, because pugixml returns an empty value for a null
// attribute handle. Callers that must tell absent from empty have to test the attribute itself.
UString Attribut(const pugi::xml_node& n, const char* ANom) {
  return DepuisUtf8(n.attribute(ANom).value());
}

// Text and comment nodes are dropped, so the callers can treat every entry as an element. The
// handles point into the document and must not outlive it.
std::vector<pugi::xml_node> Enfants(const pugi::xml_node& n) {
  std::vector<pugi::xml_node> r;
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) r.push_back(c);
  return r;
}

// Every element of that name below ARacine, in document order.
template <class F>
void ParcourirNommes(const pugi::xml_node& ARacine, const char* ANom, F AFaire) {
  // A matching element is searched too, so matches nested in one another are all reported, the
  // outer one first. AFaire is copied at each level of recursion: it must keep its results outside
  // itself, as the lambdas here do by capturing references.
  for (pugi::xml_node n : Enfants(ARacine)) {
    if (std::string_view(n.name()) == ANom) AFaire(n);
    ParcourirNommes(n, ANom, AFaire);
  }
}

}  // namespace import_competences

// The whole text must be the number: "+12" gives 12, while "12a", " 7", an empty text and a value
// beyond 32 bits all give ADefaut.
int32_t EntierDepuisTexte(UStringView ATexte, int32_t ADefaut) {
  const std::string s = VersUtf8(ATexte);
  int32_t v = 0;
  const char* d = s.data();
  const char* f = d + s.size();
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over
  // first.
  if (d != f && *d == '+') ++d;
  auto [p, e] = std::from_chars(d, f, v);
  // The test on p refuses trailing characters: from_chars alone would read "12a" as 12 and report
  // success.
  return (e == std::errc() && p == f && d != f) ? v : ADefaut;
}

TFichierCompetences TFichierCompetences::Lire(std::string_view AOctets) {
  if (AOctets.size() > KTailleMaximale)
    throw EConvertError(
        Format(RS_CptFichierCompetencesTropGrand, {static_cast<int64_t>(AOctets.size())}));
  // The nodes live only as long as this local document. Everything kept in the result is therefore
  // copied into strings before the method returns.
  pugi::xml_document LDocument;
  // Default parsing: a DOCTYPE is skipped, no entity but the predefined ones.
  const pugi::xml_parse_result LResultat = LDocument.load_buffer(AOctets.data(), AOctets.size());
  // An empty buffer ends here as well, since pugixml reports a missing document element as a parse
  // failure.
  if (!LResultat)
    throw EConvertError(
        Format(RS_CptFichierCompetencesIllisible, {DepuisUtf8(LResultat.description())}));
  TFichierCompetences r;
  import_competences::ParcourirNommes(LDocument, "Palier", [&](const pugi::xml_node& n) {
    r.Paliers.push_back({import_competences::Attribut(n, "IDPalier"),
                         import_competences::Attribut(n, "Libelle"),
                         import_competences::Attribut(n, "Ordre"),
                         import_competences::Attribut(n, "EquivalenceCadreEuropeen"),
                         import_competences::Attribut(n, "IdLPC")});
  });
  import_competences::ParcourirNommes(
      LDocument, "PilierDeCompetence", [&](const pugi::xml_node& n) {
        TPilier p{import_competences::Attribut(n, "Code"),
                  import_competences::Attribut(n, "Libelle"),
                  import_competences::Attribut(n, "LibelleCourt"),
                  import_competences::Attribut(n, "Ordre"),
                  {}};
        // From here down the depth decides, not the element name: a child of a pillar is read as a
        // link, its children as elements, and theirs as competences.
        for (const pugi::xml_node& l : import_competences::Enfants(n)) {
          TLien LLien{import_competences::Attribut(l, "IDPalier"),
                      import_competences::Attribut(l, "LectureSeule"),
                      import_competences::Attribut(l, "ReferenceBO"),
                      import_competences::Attribut(l, "IdLPC"),
                      import_competences::Attribut(l, "CodeNOTANET"),
                      {}};
          for (const pugi::xml_node& e : import_competences::Enfants(l)) {
            TElement LElement{import_competences::Attribut(e, "Ordre"),
                              import_competences::Attribut(e, "Libelle"),
                              import_competences::Attribut(e, "CodeReference"),
                              {}};
            for (const pugi::xml_node& c : import_competences::Enfants(e)) {
              TCompetence LCompetence{import_competences::Attribut(c, "ID"),
                                      import_competences::Attribut(c, "Ordre"),
                                      import_competences::Attribut(c, "CodeReference"),
                                      import_competences::Attribut(c, "LibelleEtendu"),
                                      import_competences::Attribut(c, "IdLPC"),
                                      {}};
              // Sub-items go back to a search by name, at any depth below the competence, so
              // wrapper elements around them do no harm.
              import_competences::ParcourirNommes(c, "SousItem", [&](const pugi::xml_node& s) {
                // The last field records whether the Code attribute is present, a difference that
                // the text loses, as it is empty in both cases.
                LCompetence.SousItems.push_back({import_competences::Attribut(s, "Libelle"),
                                                 import_competences::Attribut(s, "Code"),
                                                 import_competences::Attribut(s, "Ordre"),
                                                 import_competences::Attribut(s, "Optionnel"),
                                                 import_competences::Attribut(s, "ID"),
                                                 static_cast<bool>(s.attribute("Code"))});
              });
              // Each record joins its parent only once its own children are complete, because the
              // move leaves the local one without its contents.
              LElement.Competences.push_back(std::move(LCompetence));
            }
            LLien.Elements.push_back(std::move(LElement));
          }
          p.Liens.push_back(std::move(LLien));
        }
        r.Piliers.push_back(std::move(p));
      });
  return r;
}

TFichierCompetences TFichierCompetences::LireFichier(const UString& AChemin) {
  const std::filesystem::path LChemin(VersUtf8(AChemin));
  std::error_code e;
  // The error_code overloads report a failure through e instead of throwing a filesystem
  // exception, so callers see only the exceptions raised here. A folder is not a regular file and
  // counts as absent.
  if (!std::filesystem::is_regular_file(LChemin, e))
    throw EFileNotFoundException(Format(RS_CptFichierCompetencesAbsent, {AChemin}));
  const uintmax_t LTaille = std::filesystem::file_size(LChemin, e);
  if (e) throw EFileNotFoundException(Format(RS_CptFichierCompetencesAbsent, {AChemin}));
  // Refused before anything is read.
  if (LTaille > KTailleMaximale)
    throw EConvertError(Format(RS_CptFichierCompetencesTropGrand, {static_cast<int64_t>(LTaille)}));
  std::ifstream f(LChemin, std::ios::binary);
  std::string s(static_cast<size_t>(LTaille), '\0');
  // A file that can't be opened, or that gives fewer bytes than the size measured above, fails
  // here. The message then names the path, where a parse failure gives the parser's description.
  if (!f.read(s.data(), static_cast<std::streamsize>(s.size())))
    throw EConvertError(Format(RS_CptFichierCompetencesIllisible, {AChemin}));
  return Lire(s);
}

// --- The importer.

namespace import_competences {
constexpr const char16_t* KConvertisseurCompetences = u"XMLCompetences";
}  // namespace import_competences

// The parsed file is moved in, so one importer can run several times without reading the disk
// again.
TImportateurCompetences::TImportateurCompetences(TBaseXiSco* ABase, TFichierCompetences AFichier)
    : TObjetInterfacable(true), FBase(ABase), FFichier(std::move(AFichier)) {}

// Matches levels by code, not by number or label. The set of levels met is emptied first and
// filled as the loop goes; Supprimer later relies on it to know what to keep.
void TImportateurCompetences::ImporterPaliers() {
  FPaliersRencontres.clear();
  TXiPalier* t = FBase->XiPalier();
  IPtr<IServicePalier> s = ServiceRecense<IServicePalier>(FBase);
  if (!t || !s) return;
  // Ranks start at 1, and 0 means that no record matches. Each call reads the table again, so it
  // takes account of what earlier turns of the loop wrote; among several matches the first by rank
  // wins.
  auto Chercher = [&](auto ACondition) -> uint32_t {
    TypePalier r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (t->Lire(n, r) && ACondition(r)) return n;
    }
    return 0;
  };
  // One less than the smallest order, at most -2.
  int32_t LLibre = -1;
  {
    TypePalier r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i)
      if (t->Lire(t->NumeroDeRang(i), r)) LLibre = std::min(LLibre, r.Ordre);
    --LLibre;
  }
  for (const TFichierCompetences::TPalier& p : FFichier.Paliers) {
    uint32_t n = Chercher([&](const TypePalier& r) { return r.Code == p.IDPalier; });
    TypePalier r;
    if (n != 0) {
      // The stored record is loaded before the file's fields are laid over it, so that fields the
      // file doesn't carry keep their values.
      t->Lire(n, r);
      if (r.DepuisXML && !Force) continue;
    } else {
      t->ValeursParDefaut(r);
    }
    r.Libelle = p.Libelle;
    r.Code = p.IDPalier;
    // An order that is missing or not a number becomes 0, and can then clash with a level already
    // at 0.
    r.Ordre = EntierDepuisTexte(p.Ordre);
    r.EquivalenceCadreEuropeen = p.EquivalenceCadreEuropeen;
    r.IdLPC = p.IdLPC;
    r.DepuisXML = Force;
    // A taken order: the level is written at a free negative order, then the
    // two exchange their orders.
    const uint32_t LOccupant =
        Chercher([&](const TypePalier& x) { return x.Ordre == r.Ordre && x.Code != p.IDPalier; });
    // With orders 1, 2 and -3 in the table, LLibre starts at -4. A level that wants 2 is written
    // at -4, the exchange gives it 2 and sends the occupant to -4, and the next clash uses -5.
    if (LOccupant != 0) r.Ordre = LLibre--;
    if (n != 0)
      s->Modifier(n, r);
    else
      s->CreerSurModele(r, n);
    // The exchange needs two stored records, so it waits until the level has a number.
    if (LOccupant != 0 && n != 0) s->EchangerOrdre(n, LOccupant);
    if (n != 0) FPaliersRencontres.insert(n);
  }
}

namespace import_competences {

// The comparison is exact, including case and accents. Each code listed here also has its own
// branch in OrigineDeCode, so a code added to one belongs in the other.
bool EstCodeNational(const UString& ACode) {
  static const char16_t* const KCodes[] = {u"B2I Collège", u"B2I Lycée", u"LVE-A2", u"LANGFRANC",
                                           u"MATH",        u"INFCOM",    u"HUMAN",  u"CIVIQ",
                                           u"AUTOINI",     u"CSCT"};
  return std::any_of(std::begin(KCodes), std::end(KCodes),
                     [&](const char16_t* c) { return ACode == c; });
}

// Both B2I codes share the origin of INFCOM; a code not recognised counts as created by the user.
TypeOrigineCreationPilier OrigineDeCode(const UString& c) {
  if (c == u"LVE-A2") return OCPIL_LVE_A2;
  if (c == u"LANGFRANC") return OCPIL_LANGFRANC;
  if (c == u"MATH") return OCPIL_MATH;
  if (c == u"INFCOM" || c == u"B2I Collège" || c == u"B2I Lycée") return OCPIL_INFCOM;
  if (c == u"HUMAN") return OCPIL_HUMAN;
  if (c == u"CIVIQ") return OCPIL_CIVIQ;
  if (c == u"AUTOINI") return OCPIL_AUTOINI;
  if (c == u"CSCT") return OCPIL_CSCT;
  return OCPIL_Utilisateur;
}

}  // namespace import_competences

// Matches pillars by code and settles order clashes before writing the order. Unlike the levels,
// pillars are changed field by field through the service.
void TImportateurCompetences::ImporterPiliers() {
  TXiPilierDeCompetence* t = FBase->XiPilierDeCompetence();
  IPtr<IServicePilierDeCompetence> s = ServiceRecense<IServicePilierDeCompetence>(FBase);
  if (!t || !s) return;
  auto Chercher = [&](auto ACondition) -> uint32_t {
    TypePilierDeCompetence r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (t->Lire(n, r) && ACondition(r)) return n;
    }
    return 0;
  };
  // One more than the greatest order (at least 0), one less than the
  // smallest (at most -1).
  int32_t LHaut = -1, LBas = 0;
  {
    // Orders 0, 1 and 4 give LHaut 5 and LBas -1; an empty table gives 0 and -1. Both then move
    // outwards by one at each use, so two displaced pillars don't receive the same value.
    TypePilierDeCompetence r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i)
      if (t->Lire(t->NumeroDeRang(i), r)) {
        LHaut = std::max(LHaut, r.Ordre);
        LBas = std::min(LBas, r.Ordre);
      }
    ++LHaut;
    --LBas;
  }
  for (const TFichierCompetences::TPilier& p : FFichier.Piliers) {
    const uint32_t n = Chercher([&](const TypePilierDeCompetence& r) { return r.Code == p.Code; });
    TypePilierDeCompetence r;
    // This read also fills r, on which the DepuisXML test further down depends. A pillar already
    // marked DepuisXML gets past this point only with a national code.
    if (n != 0 && t->Lire(n, r) && r.DepuisXML && !import_competences::EstCodeNational(r.Code))
      continue;
    int32_t LOrdre = EntierDepuisTexte(p.Ordre);
    // Looked up before anything moves; leaving out the pillar's own code keeps it from being taken
    // for its own rival.
    const uint32_t LOccupant = Chercher(
        [&](const TypePilierDeCompetence& x) { return x.Ordre == LOrdre && x.Code != p.Code; });
    if (n == 0) {
      // The pillar holding the order moves to the next free negative order.
      if (LOccupant != 0) s->ModifierOrdre(LOccupant, LBas--);
      uint32_t c = 0;
      s->Creer(p.Libelle, p.LibelleCourt, p.Code, LOrdre, import_competences::OrigineDeCode(p.Code),
               true, c);
      // The number stays 0 when the service returns none, and nothing is recorded as met.
      if (c != 0) FPiliersRencontres.insert(c);
      continue;
    }
    // Recorded before the Force test, so a pillar whose fields are left alone still counts as met.
    FPiliersRencontres.insert(n);
    if (!r.DepuisXML || Force) {
      s->ModifierCode(n, p.Code);
      s->ModifierLibelle(n, p.Libelle);
      s->ModifierLibelleCourt(n, p.LibelleCourt);
      // An exception from an order change stops only the ordering of this pillar: the code and
      // labels are already written, and the loop goes on with the next one.
      try {
        if (LOccupant != 0) {
          // Suppose the file wants order 1, another pillar holds it and LHaut is 5. With
          // AOlderOrdreWins the imported pillar goes to 5 and the holder stays; otherwise the
          // holder goes to 5 and the imported one takes 1.
          if (AOlderOrdreWins) {
            LOrdre = LHaut++;
          } else {
            s->ModifierOrdre(LOccupant, LHaut++);
          }
        }
        s->ModifierOrdre(n, LOrdre);
      } catch (...) {
      }
    }
  }
}

// Must run after both imports, since it treats whatever is not in their sets of met records as a
// candidate for deletion.
void TImportateurCompetences::Supprimer() {
  // What a level-pillar relation names stays.
  std::set<uint32_t> LPaliersLies, LPiliersLies;
  if (TXiRelationPalierPilierDeCompetence* t = FBase->XiRelationPalierPilierDeCompetence()) {
    TypeRelationPalierPilierDeCompetence r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i)
      if (t->Lire(t->NumeroDeRang(i), r)) {
        LPaliersLies.insert(r.NumeroPalier);
        LPiliersLies.insert(r.NumeroPilierDeCompetence);
      }
  }
  // The numbers are collected before any deletion, so the walk by rank never runs over a table
  // that is shrinking. A null table gives an empty list.
  auto AbSupprimer = [](auto* t, const std::set<uint32_t>& ARencontres,
                        const std::set<uint32_t>& ALies) {
    std::vector<uint32_t> r;
    for (int32_t i = 1; t && i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (!ARencontres.contains(n) && !ALies.contains(n)) r.push_back(n);
    }
    return r;
  };
  if (IPtr<IServicePalier> s = ServiceRecense<IServicePalier>(FBase))
    for (uint32_t n : AbSupprimer(FBase->XiPalier(), FPaliersRencontres, LPaliersLies))
      s->Supprimer(n);
  if (IPtr<IServicePilierDeCompetence> s = ServiceRecense<IServicePilierDeCompetence>(FBase))
    for (uint32_t n : AbSupprimer(FBase->XiPilierDeCompetence(), FPiliersRencontres, LPiliersLies))
      s->Supprimer(n);
}

// The two unnamed parameters have no effect. The deletion flag is stored as well as used, so a
// later Convertir repeats the last choice.
int32_t TImportateurCompetences::ImporterTout(int32_t, bool ASuppression, int32_t) {
  Suppression = ASuppression;
  Force = true;
  // A destructor clears Force, so the flag also goes off when an import throws.
  struct TFin {
    bool& f;
    ~TFin() { f = false; }
  } LFin{Force};
  // Only the pillars' set is emptied here, as ImporterPaliers empties its own. Levels come first
  // and deletion last.
  FPiliersRencontres.clear();
  ImporterPaliers();
  ImporterPiliers();
  if (ASuppression) Supprimer();
  return static_cast<int32_t>(FFichier.Piliers.size());
}

// No import exception reaches the caller: it is turned into an entry in AErreur. Records written
// before the failure are not undone here.
void TImportateurCompetences::Convertir(IPtr<IErreur>& AErreur) {
  try {
    ImporterTout(3, Suppression, 1);
  } catch (...) {
    AjouterErreur(MessageDe(std::current_exception(), u"?"), AErreur,
                  import_competences::KConvertisseurCompetences);
  }
}

// --- The factory.

namespace import_competences {

// Held for every access to GImportateur, both when it is replaced and when its base lets it go.
std::mutex GVerrou;
IPtr<TImportateurCompetences> GImportateur;

// Owned by the base: forgets the base's importer when the base is freed.
class TGardeImportateurCompetences : public TObjetInterfacable {
 public:
  TS_CLASSE(TGardeImportateurCompetences, TObjetInterfacable)
  explicit TGardeImportateurCompetences(TBaseXiSco* ABase)
      : TObjetInterfacable(false), FBase(ABase) {}
  ~TGardeImportateurCompetences() override {
    TImportateurCompetenceFactrory::ResetFImportateur(FBase);
  }

 private:
  // Needed only as an address to compare. Without the guard, a new base allocated at the same
  // address would be handed the importer of the freed one.
  TBaseXiSco* FBase;
};

}  // namespace import_competences

// A change here affects the next importer built; one already made for the same base keeps the
// content it has read.
UString& TImportateurCompetenceFactrory::CheminFichier() {
  static UString s;
  return s;
}

void TImportateurCompetenceFactrory::ResetFImportateur(TBaseXiSco* ABase) {
  // Declared before the lock, hence destroyed after it: if this was the last reference, the
  // importer is freed with the mutex already released.
  IPtr<TImportateurCompetences> LOublie;
  std::lock_guard l(import_competences::GVerrou);
  if (import_competences::GImportateur && import_competences::GImportateur->Base() == ABase)
    LOublie = std::move(import_competences::GImportateur);
}

IPtr<TImportateurCompetences> TImportateurCompetenceFactrory::GetImportateurCompetence(
    TBaseXiSco* ABase, bool AOlderOrdreWins, bool AImportSocleComm) {
  if (!ABase) return nullptr;
  std::unique_lock l(import_competences::GVerrou);
  try {
    if (!import_competences::GImportateur || import_competences::GImportateur->Base() != ABase) {
      // The former importer is dropped before the file is read, so a failed read leaves nil rather
      // than the importer of another base.
      import_competences::GImportateur = nullptr;
      const UString LChemin = CheminFichier().empty()
                                  ? TPath::RepertoireExecutable() + u"competences.xml"
                                  : CheminFichier();
      TFichierCompetences f = TFichierCompetences::LireFichier(LChemin);
      import_competences::GImportateur = Nouveau<TImportateurCompetences>(ABase, std::move(f));
      // One guard per base, made with its first importer.
      if (!ABase->GetObjetDeClasse(
              import_competences::TGardeImportateurCompetences::ClasseStatique()))
        ABase->AjouterObjetDeClasse(
            import_competences::TGardeImportateurCompetences::ClasseStatique(),
            CreerNonCompte<import_competences::TGardeImportateurCompetences>(ABase));
    }
  } catch (...) {
  }
  if (import_competences::GImportateur) {
    // Set on every call, for a reused importer too, so the latest caller's flags apply to everyone
    // who holds it.
    import_competences::GImportateur->AOlderOrdreWins = AOlderOrdreWins;
    import_competences::GImportateur->Force = AImportSocleComm;
  }
  return import_competences::GImportateur;
}

}  // namespace tessaron
