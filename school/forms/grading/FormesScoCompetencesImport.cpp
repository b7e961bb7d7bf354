// The competence framework file and its import.
#include "school/forms/grading/FormesScoCompetencesImport.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <mutex>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "database/CustomNetDonnee.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/Ressources.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_Competence.h"
#include "school/interfaces/grading/ServiceSco_ElementPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_Palier.h"
#include "school/interfaces/grading/ServiceSco_PilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationPalierPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_SousItem.h"
#include "school/queries/grading/RequetesSousItem.h"

namespace tessaron {

// Reads the competence framework from an XML file and merges it into the base's tables of levels,
// pillars, links, elements, competences and sub-items. The file is first turned into a tree of
// plain texts; the importer then walks that tree from the top, because a lower row needs the
// number of the one above it. Rows it meets are remembered in sets, and Supprimer later removes
// what those sets lack, so it must come after a complete pass. A factory keeps one importer at a
// time under a mutex and drops it when its base is freed.
TS_RESOURCESTRING(RS_CptFichierCompetencesTropGrand,
                  u"Fichier des compétences trop volumineux (%d octets)");
TS_RESOURCESTRING(RS_CptFichierCompetencesIllisible, u"Fichier des compétences illisible : %s");
TS_RESOURCESTRING(RS_CptFichierCompetencesAbsent, u"Fichier introuvable : %s");

namespace import_competences {

// A missing attribute gives an empty text, as pugixml then returns an empty value, so the caller
// cannot tell missing from empty. Where that matters, as for a sub-item's Code, the attribute
// itself is tested.
UString Attribut(const pugi::xml_node& n, const char* ANom) {
  return DepuisUtf8(n.attribute(ANom).value());
}

// Keeps elements only, so comments and text between the tags do not count as children. This
// matters because Lire recognises links, elements and competences by their depth.
std::vector<pugi::xml_node> Enfants(const pugi::xml_node& n) {
  std::vector<pugi::xml_node> r;
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) r.push_back(c);
  return r;
}

// Every element of that name below ARacine, in document order.
template <class F>
void ParcourirNommes(const pugi::xml_node& ARacine, const char* ANom, F AFaire) {
  // An element is handled before those below it, and the search goes on inside a match, so nested
  // elements of the same name are found too.
  for (pugi::xml_node n : Enfants(ARacine)) {
    if (std::string_view(n.name()) == ANom) AFaire(n);
    ParcourirNommes(n, ANom, AFaire);
  }
}

}  // namespace import_competences

// Converts a whole text or gives the default. "12" gives 12 and "-3" gives -3, while "12a", an
// empty text and "3000000000", which exceeds 32 bits, give ADefaut.
int32_t EntierDepuisTexte(UStringView ATexte, int32_t ADefaut) {
  const std::string s = VersUtf8(ATexte);
  int32_t v = 0;
  const char* d = s.data();
  const char* f = d + s.size();
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is skipped by hand:
  // "+7" gives 7.
  if (d != f && *d == '+') ++d;
  auto [p, e] = std::from_chars(d, f, v);
  // The test p == f refuses trailing characters; without it "12a" would pass as 12.
  return (e == std::errc() && p == f && d != f) ? v : ADefaut;
}

// Builds the tree without touching the base. Values stay as text, and conversion waits for the
// import, where the fallback for a bad number depends on the table.
TFichierCompetences TFichierCompetences::Lire(std::string_view AOctets) {
  if (AOctets.size() > KTailleMaximale)
    throw EConvertError(
        Format(RS_CptFichierCompetencesTropGrand, {static_cast<int64_t>(AOctets.size())}));
  pugi::xml_document LDocument;
  // Default parsing: a DOCTYPE is skipped, no entity but the predefined ones.
  const pugi::xml_parse_result LResultat = LDocument.load_buffer(AOctets.data(), AOctets.size());
  // A malformed document stops here, before any part of it can reach the tables.
  if (!LResultat)
    throw EConvertError(
        Format(RS_CptFichierCompetencesIllisible, {DepuisUtf8(LResultat.description())}));
  TFichierCompetences r;
  // Levels are found by name at any depth, so the file may group them under a parent element of
  // any name.
  import_competences::ParcourirNommes(LDocument, "Palier", [&](const pugi::xml_node& n) {
    r.Paliers.push_back({import_competences::Attribut(n, "IDPalier"),
                         import_competences::Attribut(n, "Libelle"),
                         import_competences::Attribut(n, "Ordre"),
                         import_competences::Attribut(n, "EquivalenceCadreEuropeen"),
                         import_competences::Attribut(n, "IdLPC")});
  });
  import_competences::ParcourirNommes(
      LDocument, "PilierDeCompetence", [&](const pugi::xml_node& n) {
        // These initialisers are positional. Their order must follow the member order of the
        // struct, because swapping two texts would still compile.
        TPilier p{import_competences::Attribut(n, "Code"),
                  import_competences::Attribut(n, "Libelle"),
                  import_competences::Attribut(n, "LibelleCourt"),
                  import_competences::Attribut(n, "Ordre"),
                  {}};
        // Below a pillar the structure is read by depth and not by name: children are links, their
        // children are elements, and the next ones are competences. An extra wrapping element
        // would shift every level below it.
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
              // Sub-items are again searched by name at any depth below the competence, so a
              // grouping element around them does no harm. The last initialiser records whether
              // Code was present at all, even if empty.
              import_competences::ParcourirNommes(c, "SousItem", [&](const pugi::xml_node& s) {
                LCompetence.SousItems.push_back({import_competences::Attribut(s, "Libelle"),
                                                 import_competences::Attribut(s, "Code"),
                                                 import_competences::Attribut(s, "Ordre"),
                                                 import_competences::Attribut(s, "Optionnel"),
                                                 import_competences::Attribut(s, "ID"),
                                                 static_cast<bool>(s.attribute("Code"))});
              });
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

// Checks the file before loading it: a path that does not exist or is not a regular file, such as
// a directory, is reported as not found.
TFichierCompetences TFichierCompetences::LireFichier(const UString& AChemin) {
  const std::string LChemin = VersUtf8(AChemin);
  struct stat e {};
  if (SystemeFichiers().EtatChemin(LChemin, &e) != 0 || !S_ISREG(e.st_mode))
    throw EFileNotFoundException(Format(RS_CptFichierCompetencesAbsent, {AChemin}));
  const uintmax_t LTaille = static_cast<uintmax_t>(e.st_size);
  // Refused before anything is read.
  if (LTaille > KTailleMaximale)
    throw EConvertError(Format(RS_CptFichierCompetencesTropGrand, {static_cast<int64_t>(LTaille)}));
  // O_CLOEXEC keeps the descriptor from being inherited by a program that this process starts.
  TDescripteurFichier f(SystemeFichiers().Ouvrir(LChemin, O_RDONLY | O_CLOEXEC));
  std::string s(static_cast<size_t>(LTaille), '\0');
  // The buffer has the size seen by the earlier check, and a file that cannot be opened or read to
  // that length is reported as unreadable instead of being parsed in part.
  if (!f.Valide() || !LireTout(f.Get(), s.data(), s.size()))
    throw EConvertError(Format(RS_CptFichierCompetencesIllisible, {AChemin}));
  return Lire(s);
}

// --- The importer.

namespace import_competences {

// The same text as KConvertisseurCompetencesXML in the forms' header. Convertir gives it as the
// source of the error it records.
constexpr const char16_t* KConvertisseurCompetences = u"XMLCompetences";
constexpr const char16_t* KTraceSousItemOrdreDifferent =
    u"ERREUR ConvertisseurCompetences - TImportateurCompetences.LoadSousItems : Sous-Item de "
    u"même identifiant trouvé mais d'ordre différent dans la grille";

// Every row that ACondition keeps, by number.
template <class TTable, class F>
std::vector<uint32_t> Lister(TTable* ATable, F ACondition) {
  // Numbers are gathered before the caller acts on them. Changing rows during the walk could shift
  // ranks and make it skip some.
  std::vector<uint32_t> LNumeros;
  if (!ATable) return LNumeros;
  // Ranks run from 1 to NbArticles inclusive, not from 0.
  for (int32_t i = 1; i <= ATable->NbArticles(); ++i) {
    const uint32_t n = ATable->NumeroDeRang(i);
    if (ACondition(ATable->Article(n))) LNumeros.push_back(n);
  }
  return LNumeros;
}

// The counters of free orders run on 64 bits; an order written is kept in
// the 32-bit range.
int32_t Borne(int64_t AOrdre) {
  // A counter that has passed the limit stays at it: 2147483648 is written as 2147483647 instead
  // of wrapping to a negative order.
  return static_cast<int32_t>(std::clamp<int64_t>(AOrdre, INT32_MIN, INT32_MAX));
}

// Runs AFaire; a failure is dropped.
template <class F>
void SansEchec(F AFaire) {
  // Lets one refused row be skipped while the import goes on. Variables set inside AFaire keep
  // their earlier value on failure, so callers put the row number at 0 first and test it
  // afterwards.
  try {
    AFaire();
  } catch (...) {
  }
}

// The comparison is exact: "True", "1" and an empty text all count as false.
bool EstVrai(const UString& ATexte) {
  return ATexte == u"true";
}

// The order of a sub-item: a decimal integer, else the invalid-integer error.
int32_t OrdreSousItem(const UString& ATexte) {
  // Only a text that is no integer gives back both defaults.
  const int32_t v = EntierDepuisTexte(ATexte, 0);
  // "abc" gives 0 on the first call and 1 on the second, so it is refused. "0" gives 0 twice and
  // "1" gives 1 twice, so both are accepted.
  if (v != EntierDepuisTexte(ATexte, 1)) throw EConvertError(Format(RS_PasValeurEntiere, {ATexte}));
  return v;
}

// Lets the import leave out the write when the file brings nothing new. DepuisXML is not compared,
// so a row that differs in that mark alone counts as the same.
bool MemeCompetence(const TypeCompetence& a, const TypeCompetence& b) {
  return a.Ident == b.Ident &&
         a.NumeroElementPilierDeCompetence == b.NumeroElementPilierDeCompetence &&
         a.Ordre == b.Ordre && a.CodeReference == b.CodeReference && a.Libelle == b.Libelle &&
         a.IdCompetence == b.IdCompetence && a.IdLPC == b.IdLPC;
}

}  // namespace import_competences

// What the elements, competences and sub-items of one level link share.
struct TImportateurCompetences::TContexteLien {
  // The first three are row numbers. Relation may be 0 when the link could not be created, while
  // Pilier and Palier are set before the context is passed on.
  uint32_t Pilier = 0;
  uint32_t Palier = 0;
  uint32_t Relation = 0;
  // Kept with the numbers because two rules for sub-items depend on the pillar's code.
  UString CodePilier;
};

// Holds the base by plain pointer, without owning it. The guard further down makes the factory
// forget this importer when the base goes away.
TImportateurCompetences::TImportateurCompetences(TBaseXiSco* ABase, TFichierCompetences AFichier)
    : TObjetInterfacable(true), FBase(ABase), FFichier(std::move(AFichier)) {}

// Starts a new record of met rows; leftovers from an earlier run would spare rows that the file no
// longer contains. The set of levels is missing here because ImporterPaliers clears it itself.
void TImportateurCompetences::ViderRencontres() {
  FPiliersRencontres.clear();
  FRelationsRencontrees.clear();
  FElementsRencontres.clear();
  FCompetencesRencontrees.clear();
  FSousItemsRencontres.clear();
}

void TImportateurCompetences::ImporterPaliers() {
  FPaliersRencontres.clear();
  TXiPalier* t = FBase->XiPalier();
  IPtr<IServicePalier> s = ServiceRecense<IServicePalier>(FBase);
  if (!t || !s) return;
  // One less than the smallest order, at most -2.
  int64_t LLibre = -1;
  {
    TypePalier r;
    // With orders 1, 2 and 3 the minimum stays at -1 and the first free order is -2; with a
    // smallest order of -5 it is -6.
    for (int32_t i = 1; i <= t->NbArticles(); ++i)
      if (t->Lire(t->NumeroDeRang(i), r)) LLibre = std::min<int64_t>(LLibre, r.Ordre);
    --LLibre;
  }
  for (const TFichierCompetences::TPalier& p : FFichier.Paliers) {
    // The level's identifier in the file is its code in the table, so a level is recognised by
    // code and may change its label and order.
    uint32_t n = t->ChercherParCode(p.IDPalier);
    TypePalier r;
    if (n != 0) {
      t->Lire(n, r);
      // A level that already came from a file is rewritten only under Force.
      if (r.DepuisXML && !Force) continue;
    } else {
      t->ValeursParDefaut(r);
    }
    r.Libelle = p.Libelle;
    r.Code = p.IDPalier;
    r.Ordre = EntierDepuisTexte(p.Ordre);
    r.EquivalenceCadreEuropeen = p.EquivalenceCadreEuropeen;
    r.IdLPC = p.IdLPC;
    // Follows Force, which ImporterTout raises before it calls this method, so levels written on
    // that path are marked as coming from the file.
    r.DepuisXML = Force;
    // A taken order: the level is written at a free negative order, then the
    // two exchange their orders.
    uint32_t LOccupant = t->ChercherParOrdre(r.Ordre);
    // The level may already hold the order it asks for, in which case there is no clash.
    if (LOccupant != 0 && t->Article(LOccupant).Code == p.IDPalier) LOccupant = 0;
    // If P2 asks for order 1 while P1 has it, P2 is first written at -2, and the exchange then
    // gives P2 order 1 and P1 order -2. P1 gets its own order back when its entry in the file is
    // handled.
    if (LOccupant != 0) r.Ordre = import_competences::Borne(LLibre--);
    if (n != 0)
      s->Modifier(n, r);
    else
      s->CreerSurModele(r, n);
    // Both rows must exist for an exchange, so it is left out when the creation gave no number.
    if (LOccupant != 0 && n != 0) s->EchangerOrdre(n, LOccupant);
    if (n != 0) FPaliersRencontres.insert(n);
  }
  // Elements without a level go to "P3".
  TXiElementPilierDeCompetence* e = FBase->XiElementPilierDeCompetence();
  IPtr<IServiceElementPilierDeCompetence> se =
      ServiceRecense<IServiceElementPilierDeCompetence>(FBase);
  // Looked up after the loop, so a level that the file has just created can serve as the target.
  const uint32_t LP3 = t->GetNumeroPalier3();
  if (!e || !se || LP3 == 0) return;
  for (uint32_t n : import_competences::Lister(e, [&](const TypeElementPilierDeCompetence& x) {
         return x.NumeroPalier == 0 || !t->ArticleExiste(x.NumeroPalier);
       }))
    se->ModifierPalier(n, LP3);
}

// Imports all pillars, or the one whose code is ACode. AProfondeur sets how far down to go: 0
// stops at the links, 1 adds elements, 2 competences and 3 sub-items.
void TImportateurCompetences::ImporterPiliers(const UString* ACode, int32_t AProfondeur,
                                              int32_t AModeSousItems) {
  TXiPilierDeCompetence* t = FBase->XiPilierDeCompetence();
  IPtr<IServicePilierDeCompetence> s = ServiceRecense<IServicePilierDeCompetence>(FBase);
  if (!t || !s) return;
  // One more than the greatest order (at least 0), one less than the
  // smallest (at most -1).
  int64_t LHaut = -1, LBas = 0;
  // The list is sorted by order, so its two ends give the extremes. Orders 1 to 7 lead to 8 above
  // and -1 below; an empty table leads to 0 and -1.
  if (const std::vector<uint32_t> LParOrdre = t->ListerPiliersParOrdre(); !LParOrdre.empty()) {
    LHaut = std::max<int64_t>(LHaut, t->Article(LParOrdre.back()).Ordre);
    LBas = std::min<int64_t>(LBas, t->Article(LParOrdre.front()).Ordre);
  }
  ++LHaut;
  --LBas;
  for (const TFichierCompetences::TPilier& p : FFichier.Piliers) {
    // The free orders were computed from all pillars, even when a single one is imported.
    if (ACode && p.Code != *ACode) continue;
    uint32_t n = t->ChercherParCode(p.Code);
    TypePilierDeCompetence r;
    // This test comes before Force is looked at, so a user pillar is left alone even by a forced
    // import.
    if (n != 0 && t->Lire(n, r) && r.DepuisXML && t->EstPilierUtilisateur(n)) {
      // Left as it is, and spared by the deletion with all it holds.
      GarderPilier(n);
      continue;
    }
    int32_t LOrdre = EntierDepuisTexte(p.Ordre);
    uint32_t LOccupant = t->ChercherParOrdre(LOrdre);
    if (LOccupant != 0 && t->Article(LOccupant).Code == p.Code) LOccupant = 0;
    // A new pillar gets the order it asks for whatever AOlderOrdreWins says; that option matters
    // only when an existing pillar is updated.
    if (n == 0) {
      // The pillar holding the order moves to the next free negative order.
      if (LOccupant != 0) s->ModifierOrdre(LOccupant, import_competences::Borne(LBas--));
      s->Creer(p.Libelle, p.LibelleCourt, p.Code, LOrdre, OrigineDuCodePilier(p.Code), true, n);
    } else if (!r.DepuisXML || Force) {
      // These three writes stand outside SansEchec, so a failure here stops the import, whereas a
      // failed change of order below is dropped and the pillar keeps its former order.
      s->ModifierCode(n, p.Code);
      s->ModifierLibelle(n, p.Libelle);
      s->ModifierLibelleCourt(n, p.LibelleCourt);
      import_competences::SansEchec([&] {
        if (LOccupant != 0) {
          // Say another pillar holds order 3 and 8 is the next free one. With the option on, the
          // imported pillar goes to 8; with it off, the holder goes to 8 and the imported pillar
          // takes 3.
          if (AOlderOrdreWins) {
            LOrdre = import_competences::Borne(LHaut++);
          } else {
            s->ModifierOrdre(LOccupant, import_competences::Borne(LHaut++));
          }
        }
        // Comes after the holder has moved, so two pillars do not ask for the same order.
        s->ModifierOrdre(n, LOrdre);
      });
    }
    // Links need the number of their pillar, so a pillar that could not be created is skipped with
    // all it contains.
    if (n == 0) continue;
    FPiliersRencontres.insert(n);
    // Reached even when the pillar's own fields were left as they were, because its links may
    // still have changed.
    ImporterLiens(p, n, AProfondeur, AModeSousItems);
  }
}

// Marks the pillar and all below it as met without changing a row. Every layer must be marked,
// because Supprimer compares each layer under a met relation with its own set.
void TImportateurCompetences::GarderPilier(uint32_t ANumeroPilier) {
  TXiRelationPalierPilierDeCompetence* tr = FBase->XiRelationPalierPilierDeCompetence();
  FPiliersRencontres.insert(ANumeroPilier);
  for (uint32_t LRelation : tr->ListerRelationsDuPilier(ANumeroPilier)) {
    FRelationsRencontrees.insert(LRelation);
    const uint32_t LPalier = tr->Article(LRelation).NumeroPalier;
    for (uint32_t e : FBase->XiElementPilierDeCompetence()->ListerElementsDuPilierEtPalier(
             ANumeroPilier, LPalier)) {
      FElementsRencontres.insert(e);
      for (uint32_t c : FBase->XiCompetence()->ListerCompetencesDeLElement(e)) {
        FCompetencesRencontrees.insert(c);
        for (uint32_t si : FBase->XiSousItem()->ListerSousItemsDeLaCompetence(c))
          FSousItemsRencontres.insert(si);
      }
    }
  }
}

// Attaches the pillar to the levels that the file names and goes on to the elements of each link.
// A link is recognised by the pair of level and pillar.
void TImportateurCompetences::ImporterLiens(const TFichierCompetences::TPilier& APilier,
                                            uint32_t ANumeroPilier, int32_t AProfondeur,
                                            int32_t AModeSousItems) {
  TXiRelationPalierPilierDeCompetence* t = FBase->XiRelationPalierPilierDeCompetence();
  IPtr<IServiceRelationPalierPilierDeCompetence> s =
      ServiceRecense<IServiceRelationPalierPilierDeCompetence>(FBase);
  if (!t || !s) return;
  // Taken from the file, not from the pillar's row, whose order may have been changed to settle a
  // clash.
  const int32_t LOrdre = EntierDepuisTexte(APilier.Ordre);
  for (const TFichierCompetences::TLien& l : APilier.Liens) {
    TContexteLien c;
    c.Pilier = ANumeroPilier;
    c.CodePilier = APilier.Code;
    c.Palier = FBase->XiPalier()->ChercherParCode(l.IDPalier);
    // A link to a level the base lacks cannot be stored.
    if (c.Palier == 0) continue;
    c.Relation = t->ChercherRelation(c.Palier, ANumeroPilier);
    TypeRelationPalierPilierDeCompetence r;
    const bool LExiste = c.Relation != 0 && t->Lire(c.Relation, r);
    // A relation that came from a file is kept as it is unless Force is set; one that is new or
    // was made by hand takes the file's values.
    if (!LExiste || !r.DepuisXML || Force) {
      r.NumeroPalier = c.Palier;
      r.NumeroPilierDeCompetence = ANumeroPilier;
      r.LectureSeule = import_competences::EstVrai(l.LectureSeule);
      // Starts as false on every write. DeciderSousItems sets it again later, so an import that
      // stops above sub-items leaves it false.
      r.AvecSousItems = false;
      r.AvecValidationDomaine = false;
      r.ReferenceBO = l.ReferenceBO;
      r.DepuisXML = true;
      r.IdLPC = l.IdLPC;
      r.CodeNOTANET = l.CodeNOTANET;
      r.OrdreDansPalier = LOrdre;
      // Another relation of the level holding the order moves to the
      // level's next free order.
      uint32_t LOccupant = t->ChercherParOrdreDansPalier(c.Palier, LOrdre);
      TypeRelationPalierPilierDeCompetence x;
      // The holder moves before the new values are written, so the order is free by then. The
      // relation itself is no obstacle to its own order.
      if (LOccupant != 0 && LOccupant != c.Relation && t->Lire(LOccupant, x)) {
        x.OrdreDansPalier = std::max(1, t->ProchainOrdreDansPalier(c.Palier));
        s->Modifier(LOccupant, x);
      }
      if (LExiste)
        s->Modifier(c.Relation, r);
      else
        s->Creer(r.NumeroPalier, r.NumeroPilierDeCompetence, r.LectureSeule, r.AvecSousItems,
                 r.AvecValidationDomaine, r.ReferenceBO, r.DepuisXML, r.IdLPC, r.CodeNOTANET,
                 r.OrdreDansPalier, c.Relation);
    }
    if (c.Relation != 0) FRelationsRencontrees.insert(c.Relation);
    // Elements are keyed by pillar and level, not by relation, so they can be imported even when
    // c.Relation is 0.
    if (AProfondeur >= 1) ImporterElements(l, c, AProfondeur, AModeSousItems);
  }
}

// Recognises an element by pillar, level and order, not by label or code. An element whose order
// changes in the file is therefore created anew.
void TImportateurCompetences::ImporterElements(const TFichierCompetences::TLien& ALien,
                                               const TContexteLien& AContexte, int32_t AProfondeur,
                                               int32_t AModeSousItems) {
  TXiElementPilierDeCompetence* t = FBase->XiElementPilierDeCompetence();
  IPtr<IServiceElementPilierDeCompetence> s =
      ServiceRecense<IServiceElementPilierDeCompetence>(FBase);
  if (!t || !s) return;
  for (const TFichierCompetences::TElement& e : ALien.Elements) {
    const int32_t LOrdre = EntierDepuisTexte(e.Ordre);
    uint32_t n = t->ChercherElement(AContexte.Pilier, AContexte.Palier, LOrdre);
    TypeElementPilierDeCompetence r;
    if (n != 0 && t->Lire(n, r)) {
      // The order was the key that found the row, so the label is the one thing updated on an
      // existing element.
      if (!r.DepuisXML || Force) s->ModifierLibelle(n, e.Libelle);
    } else {
      t->ValeursParDefaut(r);
      r.CodeReference = e.CodeReference;
      r.Ordre = LOrdre;
      r.Libelle = e.Libelle;
      r.NumeroPilierDeCompetence = AContexte.Pilier;
      r.NumeroPalier = AContexte.Palier;
      r.DepuisXML = true;
      // Makes sure that a failed creation leaves 0, even if the search had given a number whose
      // row could not be read.
      n = 0;
      import_competences::SansEchec([&] { s->CreerSurModele(r, n); });
    }
    // Competences need an element to belong to, so those of a failed element are left out too.
    if (n == 0) continue;
    FElementsRencontres.insert(n);
    if (AProfondeur >= 2) ImporterCompetences(e, n, AContexte, AProfondeur, AModeSousItems);
  }
}

void TImportateurCompetences::ImporterCompetences(const TFichierCompetences::TElement& AElement,
                                                  uint32_t ANumeroElement,
                                                  const TContexteLien& AContexte,
                                                  int32_t AProfondeur, int32_t AModeSousItems) {
  TXiCompetence* t = FBase->XiCompetence();
  IPtr<IServiceCompetence> s = ServiceRecense<IServiceCompetence>(FBase);
  if (!t || !s) return;
  // One more than the element's last rank, at least 0.
  const std::vector<uint32_t> LDeLElement = t->ListerCompetencesDeLElement(ANumeroElement);
  // An empty element starts at 0, a last order of 4 gives 5, and a last order of -7 gives 0, since
  // the maximum with -1 comes first.
  int64_t LCompteur =
      LDeLElement.empty() ? 0 : std::max<int64_t>(-1, t->Article(LDeLElement.back()).Ordre) + 1;
  // The order clash of competence ANumero (0: a new one) over record ARecord.
  auto ResoudreOrdre = [&](uint32_t ANumero, TypeCompetence& ARecord) {
    const uint32_t LOccupant = t->ChercherCompetence(ANumeroElement, ARecord.Ordre);
    // A free order, or one held by the competence itself, needs no change and uses up no value of
    // the counter.
    if (LOccupant == 0 || LOccupant == ANumero) return;
    const int32_t LValeur = import_competences::Borne(LCompteur++);
    // With the option on, the competence being imported gives way through ARecord and no other row
    // is touched. Otherwise the holder is rewritten at the free order.
    if (AOlderOrdreWins) {
      ARecord.Ordre = LValeur;
      return;
    }
    import_competences::SansEchec([&] {
      TypeCompetence o;
      t->LireExistant(LOccupant, o);
      o.Ordre = LValeur;
      s->ModifierSurModele(LOccupant, o);
    });
  };
  for (const TFichierCompetences::TCompetence& c : AElement.Competences) {
    // Competences are searched by identifier in the whole table. One without an identifier is not
    // searched for and goes to the creation branch.
    uint32_t n = c.ID.empty() ? 0 : t->ChercherParIdCompetence(c.ID);
    TypeCompetence LActuel, r;
    const bool LExiste = n != 0 && t->Lire(n, LActuel);
    if (LExiste)
      r = LActuel;
    else
      t->ValeursParDefaut(r);
    // A competence found under another element is moved to this one, since the search above does
    // not look at the element.
    r.NumeroElementPilierDeCompetence = ANumeroElement;
    r.Ordre = EntierDepuisTexte(c.Ordre);
    r.CodeReference = c.CodeReference;
    r.Libelle = c.LibelleEtendu;
    r.IdCompetence = c.ID;
    r.IdLPC = c.IdLPC;
    if (LExiste) {
      // Equal records are not written again, which also spares the handling of orders.
      if ((!LActuel.DepuisXML || Force) && !import_competences::MemeCompetence(r, LActuel)) {
        // Must run before the write, as it may change the order inside r. It comes after the
        // comparison, so that comparison sees the order given by the file.
        ResoudreOrdre(n, r);
        s->ModifierSurModele(n, r);
      }
    } else {
      r.DepuisXML = true;
      n = 0;
      import_competences::SansEchec([&] {
        // Both steps share one SansEchec, and n is set by the second, so a failure in either
        // leaves 0 and the competence is skipped.
        ResoudreOrdre(0, r);
        s->CreerSurModele(r, n);
      });
    }
    if (n == 0) continue;
    FCompetencesRencontrees.insert(n);
    // A competence for which the file gives no sub-items does not reach the decision at all, so it
    // neither loads nor marks any.
    if (AProfondeur >= 3 && !c.SousItems.empty()) DeciderSousItems(c, n, AContexte, AModeSousItems);
  }
}

// Chooses between loading the file's sub-items and keeping the present ones. Mode 0 loads; mode 1
// loads unless one of the present sub-items is in use; mode 2 does not load.
void TImportateurCompetences::DeciderSousItems(const TFichierCompetences::TCompetence& ACompetence,
                                               uint32_t ANumeroCompetence,
                                               const TContexteLien& AContexte,
                                               int32_t AModeSousItems) {
  // Holds the sub-items of the whole pillar and level, not just of this competence, so one in use
  // anywhere there blocks the loading under mode 1. Mode 0 has no use for the list.
  std::vector<uint32_t> LExistants;
  if (AModeSousItems != 0)
    if (TRequetesSousItem* q = FBase->RequetesSousItem())
      LExistants = q->ListerSousItemsDuPilierEtPalier(AContexte.Pilier, AContexte.Palier);
  bool LAvecSousItems = true;
  bool LCharger = true;
  if (AModeSousItems == 1) {
    TRequetesSousItemEleve* q = FBase->RequetesSousItemEleve();
    if (q && q->EstUnSousItemUtilise(LExistants)) {
      LCharger = false;
      // Without loading, the relation has sub-items only if some were there already.
      LAvecSousItems = !LExistants.empty();
    }
  } else if (AModeSousItems == 2) {
    LCharger = false;
    LAvecSousItems = !LExistants.empty();
  }
  // What is not loaded is kept as it is, so that the deletion spares it.
  if (!LCharger) FSousItemsRencontres.insert(LExistants.begin(), LExistants.end());
  if (LCharger) ChargerSousItems(ACompetence, ANumeroCompetence, AContexte);
  // The sub-items are handled even when the link has no row; what is left out is recording the
  // flag on it.
  if (AContexte.Relation == 0) return;
  if (IPtr<IServiceRelationPalierPilierDeCompetence> s =
          ServiceRecense<IServiceRelationPalierPilierDeCompetence>(FBase))
    import_competences::SansEchec(
        [&] { s->ModifierAvecSousItems(AContexte.Relation, LAvecSousItems); });
}

// Creates or updates the sub-items of one competence, keeping their orders distinct with the help
// of a local list of siblings and a counter of free orders.
void TImportateurCompetences::ChargerSousItems(const TFichierCompetences::TCompetence& ACompetence,
                                               uint32_t ANumeroCompetence,
                                               const TContexteLien& AContexte) {
  TXiSousItem* t = FBase->XiSousItem();
  IPtr<IServiceSousItem> s = ServiceRecense<IServiceSousItem>(FBase);
  if (!t || !s) return;
  // The competence's sub-items, those created here added.
  std::vector<uint32_t> LFreres = t->ListerSousItemsDeLaCompetence(ANumeroCompetence);
  int64_t LCompteur = 0;
  // The addition is done on 64 bits, so a sibling at the greatest 32-bit order does not overflow.
  // Orders 0, 1 and 2 give 3; with no sibling the counter stays at 0.
  for (uint32_t n : LFreres)
    LCompteur = std::max<int64_t>(LCompteur, t->Article(n).Ordre + int64_t{1});
  // Reads the table again for each sibling instead of keeping orders in memory, because the loop
  // below moves siblings as it goes.
  auto Occupant = [&](int32_t AOrdre) -> uint32_t {
    for (uint32_t n : LFreres)
      if (t->ArticleExiste(n) && t->Article(n).NumeroCompetence == ANumeroCompetence &&
          t->Article(n).Ordre == AOrdre)
        return n;
    return 0;
  };
  // Moves a sibling out of the way. If the move is refused, the import goes on to the sub-item
  // that wanted the order.
  auto Deplacer = [&](uint32_t ANumero, int32_t AOrdre) {
    import_competences::SansEchec([&] {
      TypeSousItem o;
      t->LireExistant(ANumero, o);
      o.Ordre = AOrdre;
      s->Modifier(ANumero, o);
    });
  };
  for (const TFichierCompetences::TSousItem& x : ACompetence.SousItems) {
    TypeSousItem r;
    t->ValeursParDefaut(r);
    r.NumeroCompetence = ANumeroCompetence;
    r.Libelle = x.Libelle;
    // Raises for an order that is not an integer: the import ends there.
    r.Ordre = import_competences::OrdreSousItem(x.Ordre);
    // A Code that is present but empty counts as given, so a code is proposed only if the
    // attribute is missing and the pillar is INFCOM.
    const bool LCodeCalcule = !x.AvecCode && AContexte.CodePilier == u"INFCOM";
    if (x.AvecCode)
      r.Code = x.Code;
    else if (LCodeCalcule)
      if (TRequetesSousItem* q = FBase->RequetesSousItem())
        r.Code = q->ProposerCodeSousItem(AContexte.Pilier);
    // Sub-items from the file belong to no teacher and no staff member.
    r.NumeroProfesseur = 0;
    r.NumeroPersonnel = 0;
    // False for pillar P8 alone.
    r.EstReferenceParBO = AContexte.CodePilier != u"P8";
    r.Optionnel = import_competences::EstVrai(x.Optionnel);
    r.IdSousItem = x.ID;
    r.DepuisXML = true;
    // By its code, else (no code, or a code made now) by its identifier.
    uint32_t n = LCodeCalcule ? 0 : t->ChercherParCode(r.Code);
    // The fallback by identifier covers a sub-item whose code changed between two files, as well
    // as one with a proposed code.
    if (n == 0 && !r.IdSousItem.empty()) n = t->ChercherParIdSousItem(r.IdSousItem);
    TypeSousItem LActuel;
    if (n != 0 && t->Lire(n, LActuel)) {
      // The record was built from default values, so the row's own Ident is carried over before
      // the whole record replaces the old one.
      r.Ident = LActuel.Ident;
      // Keeps the code the row already has. Otherwise each import would give the sub-item a newly
      // proposed one.
      if (LCodeCalcule) r.Code = LActuel.Code;
      const uint32_t LOccupant = Occupant(r.Ordre);
      // The trace is written whether or not the row is then updated, so a clash of orders shows
      // even without Force.
      if (LOccupant != 0 && LOccupant != n)
        TTraceSimple::Tracer(KTraceDebugCompetences,
                             import_competences::KTraceSousItemOrdreDifferent, 1);
      if (!LActuel.DepuisXML || Force) {
        if (LOccupant != 0 && LOccupant != n) {
          // As for competences, the option decides who moves: the imported sub-item takes the free
          // order, or the holder does.
          if (AOlderOrdreWins)
            r.Ordre = import_competences::Borne(LCompteur++);
          else
            Deplacer(LOccupant, import_competences::Borne(LCompteur++));
        }
        import_competences::SansEchec([&] { s->Modifier(n, r); });
        // A sub-item found under another competence has just moved here, so it joins the siblings
        // and later lines of the file will see its order as taken.
        if (std::find(LFreres.begin(), LFreres.end(), n) == LFreres.end()) LFreres.push_back(n);
      }
    } else {
      n = 0;
      // A new sub-item keeps the order from the file and the holder moves, whatever
      // AOlderOrdreWins says.
      if (const uint32_t LOccupant = Occupant(r.Ordre))
        Deplacer(LOccupant, import_competences::Borne(LCompteur++));
      import_competences::SansEchec([&] { s->CreerSurModele(r, n); });
      if (n != 0) LFreres.push_back(n);
    }
    // A row that was found but not updated also counts as met, so the deletion spares it.
    if (n != 0) FSousItemsRencontres.insert(n);
  }
}

// Removes what the last pass did not meet. Relations go first, because levels and pillars are
// spared as long as a remaining relation names them; the content of the met relations comes last.
void TImportateurCompetences::Supprimer() {
  IPtr<IServiceRelationPalierPilierDeCompetence> sr =
      ServiceRecense<IServiceRelationPalierPilierDeCompetence>(FBase);
  TXiRelationPalierPilierDeCompetence* tr = FBase->XiRelationPalierPilierDeCompetence();
  if (sr && tr) {
    // Numbers are collected in full before any deletion, since deleting during the walk by rank
    // would shift the rows still to be read.
    std::vector<uint32_t> LNonRencontrees;
    for (int32_t i = 1; i <= tr->NbArticles(); ++i)
      if (!FRelationsRencontrees.contains(tr->NumeroDeRang(i)))
        LNonRencontrees.push_back(tr->NumeroDeRang(i));
    for (uint32_t n : LNonRencontrees) sr->Supprimer(n);
  }
  // What a remaining relation names stays.
  std::set<uint32_t> LPaliersLies, LPiliersLies;
  {
    TypeRelationPalierPilierDeCompetence r;
    for (int32_t i = 1; tr && i <= tr->NbArticles(); ++i)
      if (tr->Lire(tr->NumeroDeRang(i), r)) {
        LPaliersLies.insert(r.NumeroPalier);
        LPiliersLies.insert(r.NumeroPilierDeCompetence);
      }
  }
  // Shared by levels and pillars: lists the rows that were neither met nor named by a remaining
  // relation. A missing table gives an empty list.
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
  // Below each met relation: what the file lacks.
  TXiElementPilierDeCompetence* te = FBase->XiElementPilierDeCompetence();
  TXiCompetence* tc = FBase->XiCompetence();
  TXiSousItem* ts = FBase->XiSousItem();
  IPtr<IServiceElementPilierDeCompetence> se =
      ServiceRecense<IServiceElementPilierDeCompetence>(FBase);
  IPtr<IServiceCompetence> sc = ServiceRecense<IServiceCompetence>(FBase);
  IPtr<IServiceSousItem> ss = ServiceRecense<IServiceSousItem>(FBase);
  // Walking the met relations is enough, since those not met were handled at the start of the
  // method.
  for (uint32_t LRelation : FRelationsRencontrees) {
    TypeRelationPalierPilierDeCompetence r;
    if (!tr || !tr->Lire(LRelation, r)) continue;
    const std::vector<uint32_t> LElements =
        te->ListerElementsDuPilierEtPalier(r.NumeroPilierDeCompetence, r.NumeroPalier);
    for (uint32_t e : LElements) {
      if (!FElementsRencontres.contains(e)) {
        if (se) se->Supprimer(e);
        // The competences of a deleted element are not compared any further.
        continue;
      }
      for (uint32_t c : tc->ListerCompetencesDeLElement(e)) {
        if (!FCompetencesRencontrees.contains(c)) {
          if (sc) sc->Supprimer(c);
          continue;
        }
        for (uint32_t si : ts->ListerSousItemsDeLaCompetence(c))
          if (!FSousItemsRencontres.contains(si) && ss) ss->Supprimer(si);
      }
    }
  }
}

// Runs the full import with Force on and returns the number of pillars in the file, which is not
// the number written.
int32_t TImportateurCompetences::ImporterTout(int32_t AProfondeur, bool ASuppression,
                                              int32_t AModeSousItems) {
  Suppression = ASuppression;
  Force = true;
  // Its destructor lowers Force on every way out, exceptions included. Force ends as false
  // whatever it was before the call.
  struct TFin {
    bool& f;
    ~TFin() { f = false; }
  } LFin{Force};
  ViderRencontres();
  // Levels come before pillars because a link to a level the base lacks is skipped.
  ImporterPaliers();
  ImporterPiliers(nullptr, AProfondeur, AModeSousItems);
  // Comes after both imports have filled the sets. If an exception ends the import, this is not
  // reached, so rows not yet met are not mistaken for obsolete ones.
  if (ASuppression) Supprimer();
  return static_cast<int32_t>(FFichier.Piliers.size());
}

// Imports one pillar at the depth asked, with sub-items loaded without looking at their use.
// Levels are not imported and nothing is deleted, and Force keeps the value the factory gave it.
void TImportateurCompetences::ImporterPilier(const UString& ACode, int32_t AProfondeur) {
  ViderRencontres();
  ImporterPiliers(&ACode, AProfondeur, 0);
}

// Runs the import as a converter: full depth, the deletion choice already stored, and sub-items
// kept when in use. An exception does not leave this method but is added to AErreur.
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

// Protects the importer below, which is shared by all callers in the process.
std::mutex GVerrou;
// A single slot: asking for an importer for another base replaces the one held here.
IPtr<TImportateurCompetences> GImportateur;

// Owned by the base: forgets the base's importer when the base is freed.
class TGardeImportateurCompetences : public TObjetInterfacable {
 public:
  TS_CLASSE(TGardeImportateurCompetences, TObjetInterfacable)
  explicit TGardeImportateurCompetences(TBaseXiSco* ABase)
      : TObjetInterfacable(false), FBase(ABase) {}
  // Passes the base's address on for comparison only. ResetFImportateur does not use the base
  // itself, which matters because it is being freed at this point.
  ~TGardeImportateurCompetences() override {
    TImportateurCompetenceFactrory::ResetFImportateur(FBase);
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace import_competences

// Returns a reference so that the path can be set from outside. A new path has no effect while an
// importer for the same base is still held.
UString& TImportateurCompetenceFactrory::CheminFichier() {
  static UString s;
  return s;
}

void TImportateurCompetenceFactrory::ResetFImportateur(TBaseXiSco* ABase) {
  // Declared before the lock so that it is destroyed after it: the importer may then be freed once
  // the mutex is released.
  IPtr<TImportateurCompetences> LOublie;
  std::lock_guard l(import_competences::GVerrou);
  // An importer that belongs to another base stays in place.
  if (import_competences::GImportateur && import_competences::GImportateur->Base() == ABase)
    LOublie = std::move(import_competences::GImportateur);
}

IPtr<TImportateurCompetences> TImportateurCompetenceFactrory::GetImportateurCompetence(
    TBaseXiSco* ABase, bool AOlderOrdreWins, bool AImportSocleComm) {
  if (!ABase) return nullptr;
  // Held while the file is read, so two callers cannot both load it; the second waits and gets the
  // importer the first one made.
  std::unique_lock l(import_competences::GVerrou);
  try {
    if (!import_competences::GImportateur || import_competences::GImportateur->Base() != ABase) {
      // Cleared before reading, so a failed read leaves no importer and the method returns null
      // instead of one bound to another base. The exception itself is dropped, and the next call
      // tries again.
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
  // Both options are set on every call, also on an importer that is reused, so the latest caller's
  // choice replaces the earlier one. ImporterTout lowers Force when it ends, so the option has to
  // be given again.
  if (import_competences::GImportateur) {
    import_competences::GImportateur->AOlderOrdreWins = AOlderOrdreWins;
    import_competences::GImportateur->Force = AImportSocleComm;
  }
  return import_competences::GImportateur;
}

}  // namespace tessaron
