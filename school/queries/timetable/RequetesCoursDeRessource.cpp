// The course-resource relations seen from a resource: searches, course
// sets, a course's attributes for one of its resources, occupation and the
// courses of a date.
#include "school/queries/timetable/RequetesCoursDeRessource.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

#include "database/IndexXi.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/core/ListesEnPlace.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesPetites.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {

namespace {

using TGenreCdr = TypeGenreRessource;

// Spans the first to the last week a domain can hold. Callers pass it where the question must not
// be limited in time, for instance when AlternanceDeCoursPourRessource is asked over the whole
// year instead of the weeks being measured.
TypeDomaine ToutesSemainesCdr() {
  TypeDomaine d;
  d.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  return d;
}

// A linear search, so the exclusion list needs no order, and an empty list excludes nothing.
bool EstExclueCdr(const std::vector<uint32_t>& AExclues, uint32_t ARelation) {
  return std::find(AExclues.begin(), AExclues.end(), ARelation) != AExclues.end();
}

// Merges the set into a list that must already be in ascending order, since std::set_union needs
// two sorted inputs; the set's own iteration order is relied on in the same way. A number present
// on both sides is kept once: {3, 7} joined with {5, 7} gives {3, 5, 7}. The result is sorted
// again, so calls can be chained on the same list.
void UnionCdr(std::vector<uint32_t>& AResultat, const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> LEnsemble;
  LEnsemble.reserve(size_t(AEnsemble.Count()));
  for (uint32_t n : AEnsemble) LEnsemble.push_back(n);
  std::vector<uint32_t> r;
  r.reserve(AResultat.size() + LEnsemble.size());
  std::set_union(AResultat.begin(), AResultat.end(), LEnsemble.begin(), LEnsemble.end(),
                 std::back_inserter(r));
  AResultat.swap(r);
}

bool EstClasseOuPartieCdr(TGenreCdr AGenre) {
  return AGenre == TGenreCdr::Classe || AGenre == TGenreCdr::PartieDivision;
}

// The relations of a map of relation numbers to weeks, as copies holding
// those weeks, in the map's order.
void CopiesDesRelationsCdr(TXiRelationCoursRessource* ARelations,
                           const TDomainePar<uint32_t>& ATrouvees,
                           std::vector<TypeRelationCoursRessource>& AResultat) {
  AResultat.clear();
  AResultat.reserve(size_t(ATrouvees.Count()));
  for (const auto& [n, d] : ATrouvees) {
    // A copy, not a reference: its weeks are overwritten on the next line, and the record held by
    // the table must keep its own.
    TypeRelationCoursRessource r = ARelations->Article(n);
    r.DomaineRelation = d;
    AResultat.push_back(std::move(r));
  }
}

}  // namespace

// The pointers are stored as given and the methods dereference them without a null test, so the
// tables and query objects must outlive this object. FModalite is not among the parameters, which
// is why MatieresDifferentesDesRelations tests it before use.
TRequetesCoursDeRessource::TRequetesCoursDeRessource(
    TXiRelationCoursRessource* ARelationsCours, TXiRelationGroupeComposante* AComposantes,
    TXiRelationCoursSubstitut* ASubstituts, TXiCours* ACours, TXiMatiere* AMatieres,
    TXiAlternance* AAlternances, TXiSalle* ASalles, TXiPartieDeClasse* AParties,
    TXiAnnulationCours* AAnnulations, TParametresAnnee* AAnnee, TParametresGrille* AGrille,
    TRequetesPlaces* APlaces, TRequetesRessource* ARessources, TRequetesCours* ARequetesCours,
    TRequetesAlternance* AAlternance, TRequetesDomaines* ADomaines)
    : FRelationsCours(ARelationsCours),
      FComposantes(AComposantes),
      FSubstituts(ASubstituts),
      FCours(ACours),
      FMatieres(AMatieres),
      FAlternances(AAlternances),
      FSalles(ASalles),
      FParties(AParties),
      FAnnulations(AAnnulations),
      FAnnee(AAnnee),
      FGrille(AGrille),
      FPlaces(APlaces),
      FRessources(ARessources),
      FRequetesCours(ARequetesCours),
      FAlternance(AAlternance),
      FDomaines(ADomaines) {}

// --- Searches.

bool TRequetesCoursDeRessource::ChercherRelationNonExclue(TGenreCdr AGenre, uint32_t ARessource,
                                                          uint32_t ACours,
                                                          const TypeDomaine& ADomaine,
                                                          const std::vector<uint32_t>& AExclues,
                                                          uint32_t& ARelation) {
  // Reset first, so that a failed search leaves 0 in ARelation. Callers that loop over several
  // resources or courses rely on it, as the last call decides what they hand back.
  ARelation = 0;
  // The course index read in place: nothing allocated.
  TIndexComparaison_& index = *FRelationsCours->IndexCours();
  // Just the three leading fields of the index order are filled: course, kind, resource. They
  // match the 3 passed to ChercherPosition below, so the other fields of the key play no part.
  TypeRelationCoursRessource cle;
  cle.NumeroCours = ACours;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  bool trouve = false;
  // A resource can have several relations with the same course, for different weeks, and they sit
  // side by side in the index. The walk starts at the first of them. trouve does not change inside
  // the loop, so it ends through the returns: past the last rank, or on the first entry of another
  // course, kind or resource.
  for (int32_t p = index.ChercherPosition(&cle, 3, trouve); trouve; ++p) {
    const uint32_t n = index.NumeroDeRang(p);
    // 0 is what the index gives for a rank past its end; it must be tested before Article is asked
    // for the record.
    if (n == 0) return false;
    const TypeRelationCoursRessource& r = FRelationsCours->Article(n);
    if (r.NumeroCours != ACours || r.GenreRessource != AGenre || r.NumeroRessource != ARessource)
      return false;
    // An excluded relation does not stop the search, because a later relation of the same resource
    // may still cover one of the weeks.
    if (EstExclueCdr(AExclues, n)) continue;
    // One shared week is enough. With relations on weeks {1, 2} and {5}, asking for {5, 6} passes
    // over the first and returns the second.
    if (!r.DomaineRelation.EstDisjoint(ADomaine)) {
      ARelation = n;
      return true;
    }
  }
  return false;
}

// Looks first for the exact resource in the course itself. With AAvecFils it then goes through the
// sons, and there also accepts linked resources: what a class contains, or what contains a part.
// Those links are not tried on ACours itself, so a class attached through one of its parts is
// found in a son but not in the course asked.
bool TRequetesCoursDeRessource::ChercherCoursDeRessource(TGenreCdr AGenre, uint32_t ARessource,
                                                         uint32_t ACours,
                                                         const TypeDomaine& ADomaine,
                                                         bool AAvecFils,
                                                         const std::vector<uint32_t>& AExclues) {
  uint32_t LRelation;
  if (ChercherRelationNonExclue(AGenre, ARessource, ACours, ADomaine, AExclues, LRelation))
    return true;
  if (!AAvecFils) return false;
  TypeListeGenreRessourceEtNumero LLiees;
  // The links are read for a default effect date; the ALaDate variants below take the date from
  // the caller.
  FRessources->RessourcesLiees(TypeDateEffet{}, AGenre, ARessource, AGenre == TGenreCdr::Classe,
                               AGenre == TGenreCdr::PartieDivision, false, false, LLiees);
  for (uint32_t s : FCours->ListerCoursFils(ACours))
    for (const TypeGenreRessourceEtNumero& l : LLiees)
      if (ChercherRelationNonExclue(l.Genre, l.Numero, s, ADomaine, AExclues, LRelation))
        return true;
  return false;
}

// Same search for callers that need just the answer; the relation found is dropped.
bool TRequetesCoursDeRessource::ChercherCoursDeRessourceALaDate(
    const TypeDateEffet& ADateEffet, TGenreCdr AGenre, uint32_t ARessource, uint32_t ACours,
    const TypeDomaine& ADomaine, bool ALiensLarges, bool AContenusClassesSeules, bool AAvecFils,
    const std::vector<uint32_t>& AExclues) {
  uint32_t LRelation;
  return ChercherCoursDeRessourceALaDate(ADateEffet, AGenre, ARessource, ACours, ADomaine,
                                         ALiensLarges, AContenusClassesSeules, AAvecFils, AExclues,
                                         LRelation);
}

// Searches one course, or the sons in place of their father, for the resource and the resources
// linked to it at the effect date. ARelation receives the first relation that matches, in the
// order of the courses and then of the linked resources. It stays 0 when the course does not exist
// or nothing matches.
bool TRequetesCoursDeRessource::ChercherCoursDeRessourceALaDate(
    const TypeDateEffet& ADateEffet, TGenreCdr AGenre, uint32_t ARessource, uint32_t ACours,
    const TypeDomaine& ADomaine, bool ALiensLarges, bool AContenusClassesSeules, bool AAvecFils,
    const std::vector<uint32_t>& AExclues, uint32_t& ARelation) {
  ARelation = 0;
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c) return false;
  bool LContenus, LContenants;
  // Wide links take the containers of any resource but a room, and the contents of a class; the
  // other kinds except rooms get their contents when AContenusClassesSeules is false. Narrow links
  // keep the contents of a class and the containers of a part. So a group asked with wide links
  // and AContenusClassesSeules set is searched with its containers but without its contents.
  if (ALiensLarges) {
    LContenants = AGenre != TGenreCdr::Salle;
    LContenus =
        AGenre != TGenreCdr::Salle && (AGenre == TGenreCdr::Classe || !AContenusClassesSeules);
  } else {
    LContenus = AGenre == TGenreCdr::Classe;
    LContenants = AGenre == TGenreCdr::PartieDivision;
  }
  TypeListeGenreRessourceEtNumero LLiees;
  FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, LContenus, LContenants, false, false,
                               LLiees);
  std::vector<uint32_t> LCours;
  // For a father asked with its sons, the sons replace it: a relation held by the father alone is
  // not found. RessourceManquanteDansFils depends on this to tell what the sons lack. A father
  // without sons therefore gives false.
  if (c->Parente == TypeParenteCours::CoursPere && AAvecFils)
    LCours = FCours->ListerCoursFils(ACours);
  else
    LCours.push_back(ACours);
  for (uint32_t k : LCours)
    for (const TypeGenreRessourceEtNumero& l : LLiees)
      if (ChercherRelationNonExclue(l.Genre, l.Numero, k, ADomaine, AExclues, ARelation))
        return true;
  return false;
}

bool TRequetesCoursDeRessource::ChercherRelationDeRessourceLiee(
    const TypeDateEffet& ADateEffet, uint32_t& ARelation, uint32_t ACours, TGenreCdr AGenre,
    uint32_t ARessource, const TypeDomaine& ADomaine, bool AAvecContenus, bool AAvecContenants,
    bool AAvecGroupes, bool AAvecGroupeDeSallesEntier, TypeGenresRessource AGenresIgnores,
    const std::vector<uint32_t>& AExclues) {
  // Unlike ChercherCoursDeRessourceALaDate, this leaves the choice of links to the caller and
  // reads the given course alone, without going down to its sons.
  ARelation = 0;
  TypeListeGenreRessourceEtNumero LLiees;
  FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, AAvecContenus, AAvecContenants,
                               AAvecGroupes, AAvecGroupeDeSallesEntier, LLiees);
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    // The kinds to ignore are filtered after the links are resolved, so an ignored group still
    // lets its own linked resources, if the list has them, be tried.
    if (AGenresIgnores.Contient(l.Genre)) continue;
    if (ChercherRelationNonExclue(l.Genre, l.Numero, ACours, ADomaine, AExclues, ARelation))
      return true;
  }
  return false;
}

// Answers whether the course can take the resource in these weeks: true when neither the resource
// nor one linked to it already has a relation with the course on a common week. A room that counts
// as multiple is available at once, whatever its relations.
bool TRequetesCoursDeRessource::EstRessourceDisponibleSurDomaine(
    const TypeDateEffet& ADateEffet, TGenreCdr AGenre, uint32_t ARessource, uint32_t ACours,
    const TypeDomaine& ADomaine, bool AFlag) {
  if (AGenre == TGenreCdr::Salle && FSalles->EstSalleMultiple(ARessource)) return true;
  // Contents count as an obstacle by default. A group drops them when AFlag is set, a part when
  // the option allows links between a course and a group, and a room in every case; a room is also
  // the one kind whose containers are left out below.
  bool LContenus = true;
  switch (AGenre) {
    case TGenreCdr::Groupe:
      LContenus = !AFlag;
      break;
    case TGenreCdr::PartieDivision:
      LContenus = !OptionsNebrix().LiensPossiblesDansCoursEtGroupe;
      break;
    case TGenreCdr::Salle:
      LContenus = false;
      break;
    default:
      break;
  }
  TGenreRessourceEtNumeroDynArray LLiees;
  FRessources->RessourcesLieesEtendues(ADateEffet, AGenre, ARessource, LContenus,
                                       AGenre != TGenreCdr::Salle, false, false, LLiees);
  const std::vector<uint32_t> LAucune;
  uint32_t LRelation;
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    // A multiple resource can be used several times at once, so its presence in the course does
    // not make the asked resource unavailable.
    if (FRessources->EstRessourceMultiple(l.Genre, l.Numero)) continue;
    if (ChercherRelationNonExclue(l.Genre, l.Numero, ACours, ADomaine, LAucune, LRelation))
      return false;
  }
  return true;
}

// --- Course sets and counts.

void TRequetesCoursDeRessource::CoursDesRessourcesLiees(
    const TypeDateEffet& ADateEffet, TGenreCdr AGenre, uint32_t ARessource,
    const TypeDomaine& ADomaine, TypeStatutsCours AStatuts, TypeParentesCours AParentesExclues,
    bool ASansContenants, bool ASansContenus, std::vector<uint32_t>& ACours) {
  // Emptied first because UnionCdr merges into this list and needs it sorted; values left by the
  // caller would break the merge.
  ACours.clear();
  TypeListeGenreRessourceEtNumero LLiees;
  FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, !ASansContenus, !ASansContenants,
                               false, false, LLiees);
  TypeEnsembleCardinal LCours;
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    FRelationsCours->EnsembleCoursDeRessource(l.Genre, l.Numero, false, AParentesExclues, ADomaine,
                                              AStatuts, LCours);
    // A course reached through two linked resources, such as a class and one of its parts, comes
    // out once, and the list stays sorted.
    UnionCdr(ACours, LCours);
  }
}

// Counts, week by week, how many relations of the course hold the resource, and returns the
// highest count. Relations on weeks {2, 3} and {3, 4} give counts of 1, 2 and 1, so the result is
// 2. With AAvecLiees, relations of directly linked resources of the same kind are counted too.
int32_t TRequetesCoursDeRessource::NombreMaxCoursParSemaine(TGenreCdr AGenre, uint32_t ARessource,
                                                            uint32_t ACours,
                                                            const TypeDomaine& ADomaine,
                                                            bool AAvecLiees) {
  if (ADomaine.EstVide()) return 0;
  TTableauParSemaine<int32_t> LComptes;
  // The course's relations of the kind, read in place in the course index
  // (this runs for every resource of every evaluated course).
  TypeRelationCoursRessource LCle;
  // The search uses the course and the kind alone, the two leading fields of the index, because
  // linked resources must be met as well as the one asked.
  LCle.NumeroCours = ACours;
  LCle.GenreRessource = AGenre;
  TIndexComparaison_& LIndex = *FRelationsCours->IndexCours();
  bool LTrouve = false;
  for (int32_t p = LIndex.ChercherPosition(&LCle, 2, LTrouve); LTrouve; ++p) {
    const uint32_t n = LIndex.NumeroDeRang(p);
    if (n == 0) break;
    const TypeRelationCoursRessource& x = FRelationsCours->Article(n);
    if (x.NumeroCours != ACours || x.GenreRessource != AGenre) break;
    const TypeDomaine W = x.DomaineRelation * ADomaine;
    if (W.EstVide()) continue;
    // The weeks were tested first since that costs a simple intersection, whereas the link
    // question goes to another query object.
    if (x.NumeroRessource != ARessource &&
        !(AAvecLiees && FRessources->EstRessourceLieeDirectement(TypeDateEffet{}, AGenre,
                                                                 x.NumeroRessource, ARessource)))
      continue;
    // Visits the set bits one by one: b &= b - 1 clears the lowest. Week w is bit w of the value
    // and element w - 1 of the counts, so a value of binary 1100 raises elements 1 and 2 for weeks
    // 2 and 3. Bit 0 stands for no week and has to stay clear, as it would give an index below the
    // array.
    for (uint64_t b = W.Valeur(); b != 0; b &= b - 1)
      ++LComptes.Elements[size_t(std::countr_zero(b) - 1)];
  }
  return *std::max_element(LComptes.Elements.begin(), LComptes.Elements.end());
}

void TRequetesCoursDeRessource::ClassesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                               std::vector<uint32_t>& AClasses) {
  FRequetesCours->ClassesDeCours(ACours, ADomaine, AClasses);
}

// Fills the mapping with one list of resource numbers per kind, keyed by the kind's ordinal. An
// unknown course leaves it freshly initialised.
void TRequetesCoursDeRessource::RessourcesParGenreDuCours(uint32_t ACours,
                                                          const TypeDomaine& ADomaine,
                                                          MappingCardinalListeCardinal& AMapping) {
  AMapping.Init(false);
  if (!FCours->ArticleExiste(ACours)) return;
  TypeEnsembleCardinal LRessources;
  for (int32_t g = 0; g < KNombreGenresRessource; ++g) {
    FRelationsCours->EnsembleRessourcesDuCours(ACours, TGenreCdr(g), ADomaine, LRessources);
    // A kind without resources gets no entry at all rather than an empty list.
    if (LRessources.Count() == 0) continue;
    TypeListeCardinal LListe;
    for (uint32_t r : LRessources) LListe.Append(r);
    AMapping.SetValue(uint32_t(g), LListe);
  }
}

// Builds the course's own mapping and compares it with the given one kind by kind. A mapping made
// by RessourcesParGenreDuCours is the natural argument, since both sides are then filled in the
// same manner. Keys that are not a resource kind are not looked at.
bool TRequetesCoursDeRessource::MemesRessourcesQue(uint32_t ACours,
                                                   const MappingCardinalListeCardinal& AMapping,
                                                   const TypeDomaine& ADomaine) {
  MappingCardinalListeCardinal LDuCours;
  RessourcesParGenreDuCours(ACours, ADomaine, LDuCours);
  for (int32_t g = 0; g < KNombreGenresRessource; ++g)
    if (!(AMapping.GetValue(uint32_t(g)) == LDuCours.GetValue(uint32_t(g)))) return false;
  return true;
}

// --- Subjects, weightings and alternations.

void TRequetesCoursDeRessource::ValeursDeCours(TypeValeurCours AValeur,
                                               const TypeDateEffet& ADateEffet, uint32_t ACours,
                                               TGenreCdr AGenre, uint32_t ARessource,
                                               bool AAvecCours, const TypeDomaine& ADomaine,
                                               std::vector<uint32_t>& AListe) {
  // Values are appended to AListe, which is not cleared, and the same value can be added more than
  // once. The recursion over the sons depends on the appending, and ValeurDeCours removes the
  // duplicates itself.
  TypeCours c;
  FCours->LireExistant(ACours, c);
  // The value carried by the course record itself, used for sons and fathers and as the fallback
  // when no relation has its own.
  auto V = [&](const TypeCours& k) {
    switch (AValeur) {
      case TypeValeurCours::Matiere:
        return k.NumeroMatiere;
      case TypeValeurCours::Ponderation:
        return k.NumeroPonderation;
      case TypeValeurCours::Alternance:
        return k.NumeroAlternance;
    }
    return uint32_t(0);
  };
  // The relation's own value, 0 when it has none.
  auto v = [&](const TypeRelationCoursRessource& x) -> uint32_t {
    switch (AValeur) {
      case TypeValeurCours::Matiere:
        // The table has a record that stands for the empty subject. Its number is not 0, so it is
        // turned into 0 here to be treated as no value; the alternation below is handled the same
        // way.
        return x.NumeroMatiere != FMatieres->NumeroMatiereVide() ? x.NumeroMatiere : 0;
      case TypeValeurCours::Ponderation:
        return x.NumeroPonderation;
      case TypeValeurCours::Alternance:
        return x.NumeroAlternance != FAlternances->GetNumeroStd(OCA_Vide) ? x.NumeroAlternance : 0;
    }
    return 0;
  };
  // A father is answered through its sons, each checked for the resource in its own right.
  // AAvecCours is passed as false because a son would otherwise add its father's value, once per
  // son; the father's value is added here a single time instead. The resource is not checked
  // against the father itself.
  if (c.Parente == TypeParenteCours::CoursPere) {
    TTamponNumeros LFils;
    CoursFilsEnPlace(*FCours, ACours, *LFils);
    for (uint32_t s : *LFils)
      ValeursDeCours(AValeur, ADateEffet, s, AGenre, ARessource, false, ADomaine, AListe);
    if (AAvecCours) AListe.push_back(V(c));
    return;
  }
  uint32_t LRelation;
  // A course that does not have the resource, or one linked to it through contents or containers,
  // in the asked weeks contributes nothing, not even its own value.
  if (!ChercherRelationDeRessourceLiee(ADateEffet, LRelation, ACours, AGenre, ARessource, ADomaine,
                                       true, true, false, false, TypeGenresRessource(), {}))
    return;
  // For a son the course record decides and the values held by its relations are not read; the
  // father's value follows when asked.
  if (c.Parente == TypeParenteCours::CoursFils) {
    AListe.push_back(V(c));
    if (AAvecCours) {
      TypeCours LPere;
      FCours->LireExistant(c.NumeroCoursPere, LPere);
      AListe.push_back(V(LPere));
    }
    return;
  }
  // The list may already hold values from the caller or from other courses, so its size is noted
  // to tell whether this course added one of its own.
  const size_t LAvant = AListe.size();
  // Own values are read from teacher relations. A teacher gets those of his own relations, while a
  // class, part or group gets those of the teachers of the course in these weeks. A room skips
  // this and ends with the course's value.
  if (AGenre != TGenreCdr::Salle) {
    const TGenreCdr LGenre = TGenreCdr::Professeur;
    TTamponNumeros LRelations;
    if (AGenre == TGenreCdr::Professeur)
      RelationsDuCoursEtRessourceSurDomaineEnPlace(*FRelationsCours, ACours, LGenre, ARessource,
                                                   ADomaine, *LRelations);
    else
      RelationsDuCoursDeGenreSurDomaineEnPlace(*FRelationsCours, ACours, LGenre, ADomaine,
                                               *LRelations);
    for (uint32_t n : *LRelations)
      if (const uint32_t w = v(FRelationsCours->Article(n)); w != 0) AListe.push_back(w);
  }
  // The course's value is the fallback when no relation has one, or an addition when asked. With
  // two teacher relations holding subject 12 and the empty subject, the list receives 12; with
  // both empty it receives the subject of the course.
  if (AAvecCours || AListe.size() == LAvant) AListe.push_back(V(c));
}

// Reduces the question to a single number, 0 meaning that the resource is not in the course. Just
// a teacher can get a value different from the course's own, as his relation may carry one; the
// other kinds get the course's value if they are attached in these weeks.
uint32_t TRequetesCoursDeRessource::ValeurDeCours(TypeValeurCours AValeur,
                                                  const TypeDateEffet& ADateEffet, uint32_t ACours,
                                                  TGenreCdr AGenre, uint32_t ARessource,
                                                  const TypeDomaine& ADomaine) {
  TypeCours c;
  FCours->LireExistant(ACours, c);
  const uint32_t LDuCours = AValeur == TypeValeurCours::Matiere       ? c.NumeroMatiere
                            : AValeur == TypeValeurCours::Ponderation ? c.NumeroPonderation
                                                                      : c.NumeroAlternance;
  if (AGenre != TGenreCdr::Professeur) {
    // A class is accepted through its contents, and a part through its containers. A part is
    // accepted through its contents too, but for the subject alone, so the same part can have a
    // subject here and 0 as its weighting or alternation.
    const bool LContenus = AGenre == TGenreCdr::Classe || (AValeur == TypeValeurCours::Matiere &&
                                                           AGenre == TGenreCdr::PartieDivision);
    uint32_t LRelation;
    return ChercherRelationDeRessourceLiee(ADateEffet, LRelation, ACours, AGenre, ARessource,
                                           ADomaine, LContenus, AGenre == TGenreCdr::PartieDivision,
                                           false, false, TypeGenresRessource(), {})
               ? LDuCours
               : 0;
  }
  std::vector<uint32_t> LValeurs;
  // For a teacher's subject the effect date is set aside; weighting and alternation keep the date
  // given.
  ValeursDeCours(AValeur,
                 AValeur == TypeValeurCours::Matiere ? TypeDateEffet::MakeIgnore() : ADateEffet,
                 ACours, AGenre, ARessource, false, ADomaine, LValeurs);
  // Duplicates are removed so that agreement can be read from the size. Values {12, 12} reduce to
  // 12, which is returned; {12, 15} have no single answer, so the course's own value is returned.
  // An empty list means the resource was found neither in the course nor in its sons.
  std::sort(LValeurs.begin(), LValeurs.end());
  LValeurs.erase(std::unique(LValeurs.begin(), LValeurs.end()), LValeurs.end());
  if (LValeurs.empty()) return 0;
  return LValeurs.size() == 1 ? LValeurs.front() : LDuCours;
}

// As with the weighting and alternation lists below, the values are added after what AListe
// already holds; a caller wanting this course alone must pass an empty list.
void TRequetesCoursDeRessource::MatieresDeCoursPourRessource(const TypeDateEffet& ADateEffet,
                                                             uint32_t ACours, TGenreCdr AGenre,
                                                             uint32_t ARessource, bool AAvecCours,
                                                             const TypeDomaine& ADomaine,
                                                             std::vector<uint32_t>& AListe) {
  ValeursDeCours(TypeValeurCours::Matiere, ADateEffet, ACours, AGenre, ARessource, AAvecCours,
                 ADomaine, AListe);
}

uint32_t TRequetesCoursDeRessource::MatiereDeCoursPourRessource(const TypeDateEffet& ADateEffet,
                                                                uint32_t ACours, TGenreCdr AGenre,
                                                                uint32_t ARessource,
                                                                const TypeDomaine& ADomaine) {
  return ValeurDeCours(TypeValeurCours::Matiere, ADateEffet, ACours, AGenre, ARessource, ADomaine);
}

void TRequetesCoursDeRessource::PonderationsDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, TGenreCdr AGenre, uint32_t ARessource,
    bool AAvecCours, const TypeDomaine& ADomaine, std::vector<uint32_t>& AListe) {
  ValeursDeCours(TypeValeurCours::Ponderation, ADateEffet, ACours, AGenre, ARessource, AAvecCours,
                 ADomaine, AListe);
}

uint32_t TRequetesCoursDeRessource::PonderationDeCoursPourRessource(const TypeDateEffet& ADateEffet,
                                                                    uint32_t ACours,
                                                                    TGenreCdr AGenre,
                                                                    uint32_t ARessource,
                                                                    const TypeDomaine& ADomaine) {
  return ValeurDeCours(TypeValeurCours::Ponderation, ADateEffet, ACours, AGenre, ARessource,
                       ADomaine);
}

void TRequetesCoursDeRessource::AlternancesDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, TGenreCdr AGenre, uint32_t ARessource,
    bool AAvecCours, const TypeDomaine& ADomaine, std::vector<uint32_t>& AListe) {
  ValeursDeCours(TypeValeurCours::Alternance, ADateEffet, ACours, AGenre, ARessource, AAvecCours,
                 ADomaine, AListe);
}

uint32_t TRequetesCoursDeRessource::AlternanceDeCoursPourRessource(const TypeDateEffet& ADateEffet,
                                                                   uint32_t ACours,
                                                                   TGenreCdr AGenre,
                                                                   uint32_t ARessource,
                                                                   const TypeDomaine& ADomaine) {
  return ValeurDeCours(TypeValeurCours::Alternance, ADateEffet, ACours, AGenre, ARessource,
                       ADomaine);
}

// --- Resources of a course for a resource, occupation.

void TRequetesCoursDeRessource::RessourcesDuCoursPourRessource(
    const TypeDateEffet& ADateEffet, TGenreCdr AGenreCible, bool AAvecComposantes, uint32_t ACours,
    TGenreCdr AGenre, uint32_t ARessource, bool AAvecContenus, bool AAvecContenants,
    bool AAvecGroupes, bool AAvecGroupeDeSallesEntier, const TypeDomaine& ADomaine, bool AGarder,
    TypeEnsemblesRessources& AEnsembles) {
  // With AGarder the sets accumulate over successive calls, for instance over several courses.
  if (!AGarder) ViderEnsemblesParGenreRessource(AEnsembles);
  TypeListeGenreRessourceEtNumero LLiees;
  FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, AAvecContenus, AAvecContenants,
                               AAvecGroupes, AAvecGroupeDeSallesEntier, LLiees);
  TypeEnsembleCardinal LRessources;
  auto Joindre = [&](TGenreCdr AGenreJoint, const TypeDomaine& W) {
    FRelationsCours->EnsembleRessourcesDuCours(ACours, AGenreJoint, W, LRessources);
    AEnsembles[AGenreJoint].Add(LRessources);
  };
  // Adds or removes the components of the groups gathered so far, including groups kept from an
  // earlier call. The group set is copied first because the loop changes the sets of AEnsembles
  // while it runs.
  auto Composantes = [&](bool AAjouter) {
    const TypeEnsembleCardinal LGroupes = AEnsembles[TGenreCdr::Groupe];
    for (uint32_t g : LGroupes)
      for (const TypeGenreRessourceEtNumero& c : FComposantes->EnsembleComposantesDuGroupe(g)) {
        if (AAjouter)
          AEnsembles[c.Genre].Add(c.Numero);
        else
          AEnsembles[c.Genre].Remove(c.Numero);
      }
  };
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    // The weeks in which this linked resource is in the course. The target resources are then
    // looked for in those weeks, so a teacher who is present only when the resource is absent is
    // not reported.
    TypeDomaine W;
    FRelationsCours->DomaineRessourceDansCours(l.Genre, l.Numero, W, ADomaine, ACours);
    W.Intersecter(ADomaine);
    switch (AGenreCible) {
      case TGenreCdr::Professeur:
      case TGenreCdr::Salle:
        Joindre(AGenreCible, W);
        break;
      case TGenreCdr::Groupe:
        Joindre(TGenreCdr::Groupe, W);
        if (AAvecComposantes) Composantes(true);
        break;
      // Classes and parts are answered together, whichever of the two is asked, and the groups are
      // gathered as well because their components must be known.
      case TGenreCdr::Classe:
      case TGenreCdr::PartieDivision:
        Joindre(TGenreCdr::Groupe, W);
        Joindre(TGenreCdr::Classe, W);
        Joindre(TGenreCdr::PartieDivision, W);
        // True adds the components of the groups; false takes them out, leaving the classes and
        // parts that are in the course outside a group. It runs for each linked resource, since
        // the joins of a later turn can bring back a component that was removed.
        Composantes(AAvecComposantes);
        break;
    }
  }
}

// Spreads a duration over the asked weeks: ADuree * n / h * p / l, where n measures the course's
// frequency, h the course's weeks, p the weeks of the resource within ALimite and l the asked
// weeks. An unknown course gives 0.
TypeDuree TRequetesCoursDeRessource::DureeOccupationCours(const TypeDateEffet& ADateEffet,
                                                          uint32_t ACours, TGenreCdr AGenre,
                                                          uint32_t ARessource, TypeDuree ADuree,
                                                          const TypeDomaine& ADomaine,
                                                          const TypeDomaine& ALimite,
                                                          int64_t AAlternance) {
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c) return TypeDuree(0.0);
  // Copied so that the calls below do not depend on the table's pointer staying valid.
  const TypeCours LCours = *c;
  // An alternation given by the caller wins, and a negative one means none is given. Groups and
  // rooms take the course's; the other kinds get the one seen from the resource, asked over all
  // weeks so that it does not vary with ADomaine.
  uint32_t A;
  if (AAlternance >= 0)
    A = uint32_t(AAlternance);
  else if (AGenre == TGenreCdr::Groupe || AGenre == TGenreCdr::Salle)
    A = LCours.NumeroAlternance;
  else
    A = AlternanceDeCoursPourRessource(ADateEffet, ACours, AGenre, ARessource, ToutesSemainesCdr());
  TypeDomaine W;
  FRelationsCours->DomaineRessourceDansCours(AGenre, ARessource, W, ADomaine, ACours);
  // The weeks of the resource are cut by both domains, whereas l below is measured on ADomaine
  // alone: ALimite lowers the share without changing the divisor.
  W = W * ADomaine * ALimite;
  const TypeAlternance* LAlternance = FAlternances->TrouverArticle(A);
  // A missing alternation leaves n at 0, which leads to the count by weeks below.
  int64_t n = LAlternance ? LAlternance->Numerateur : 0, h = 0, p = 0, l = 0;
  if (n > 0) {
    h = FAlternance->NumerateurAlternanceHebdomadaire(LCours.DomaineCours, LCours.NumeroCalendrier);
    p = FAlternance->NumerateurAlternanceHebdomadaire(W, LCours.NumeroCalendrier);
    l = FAlternance->NumerateurAlternanceHebdomadaire(ADomaine, LCours.NumeroCalendrier);
  }
  // When the resource has the same measure as the course, h and p cancel out and become 1. A
  // duration of 2 with n = 18 and l = 36 then gives 2 * 18 / 36 = 1.
  if (n > 0 && l > 0 && h == p) {
    h = p = 1;
  } else if (n == 0 || h == 0 || p == 0 || l == 0) {
    // Without usable alternation figures, the four terms are replaced together by numbers of
    // weeks, so that the two units are not mixed. A duration of 2 with n = 10, h = 10, p = 5 and l
    // = 20 gives 2 * 10 / 10 * 5 / 20 = 0.5.
    n = FRequetesCours->NombreSemainesCours(LCours, ToutesSemainesCdr());
    h = FDomaines->NombreSemainesNonChomees(LCours.DomaineCours);
    p = FDomaines->NombreSemainesNonChomees(W);
    l = FDomaines->NombreSemainesNonChomees(ADomaine);
  }
  // h and l are the two divisors. A p of 0 needs no test, as it makes the product 0.
  if (h == 0 || l == 0) return TypeDuree(0.0);
  // The operands go through double, otherwise ratios such as 5 / 20 would be cut to 0.
  const double d = static_cast<double>(ADuree);
  return TypeDuree(((d * double(n)) / double(h)) * double(p) / double(l));
}

// --- Courses on a date.

bool TRequetesCoursDeRessource::EstSupplanteParHistorique(uint32_t ACours, int32_t ASemaine) {
  // A course gives way in this week in two cases: a cancellation with the historical cause covers
  // the week, or a substitute course with the historical status does. The cancellations are read
  // first, and either one is enough.
  for (uint32_t n : FAnnulations->ListerAnnulationsDuCours(ACours)) {
    const TypeAnnulationCours& a = FAnnulations->Article(n);
    if (a.GenreCauseAnnulation == cacHistorique && a.DomaineAnnulation.Contient(ASemaine))
      return true;
  }
  for (uint32_t n : FSubstituts->ListerRelationsDuCoursNormal(ACours)) {
    const TypeRelationCoursSubstitut& s = FSubstituts->Article(n);
    if (!s.Domaine.Contient(ASemaine)) continue;
    // A substitute relation whose course no longer exists is passed over instead of deciding the
    // answer.
    const TypeCours* k = FCours->TrouverArticle(s.NumeroCoursSubstitut);
    if (k && k->StatutCours == TypeStatutCours::EnseignementHistorique) return true;
  }
  return false;
}

// Finds the courses of one resource on a calendar day in two stages: the date is turned into a
// week to select candidates through their relations, then the real place of each candidate is
// turned back into a date and compared. The result keeps the order of the candidate set, which the
// merges in CoursDeRessourceALaDate and its variant rely on.
void TRequetesCoursDeRessource::CoursActifsDeRessource(TGenreCdr AGenre, uint32_t ARessource,
                                                       TypeStatutsCours AStatuts, TDateTime ADate,
                                                       TypeParentesCours AParentesExclues,
                                                       std::vector<uint32_t>& ACours) {
  ACours.clear();
  int32_t w = 0;
  bool LValide = false;
  FPlaces->DecomposerPlaceAbsolue(FPlaces->PremierePlaceAbsolueDeDate(ADate), w, LValide);
  // A date that falls on no valid week leaves the list empty.
  if (!LValide) return;
  TypeDomaine LSemaine;
  LSemaine.AjouterSemaine(w);
  TypeEnsembleCardinal LCandidats;
  FRelationsCours->EnsembleCoursDeRessource(AGenre, ARessource, false, AParentesExclues, LSemaine,
                                            AStatuts, LCandidats);
  // The whole part of a TDateTime is the day and the fraction the time, so 46000.75 becomes 46000.
  // The comparison below is exact and needs DateDePlaceEtSemaine to give a whole day.
  const double LJour = std::floor(ADate.Valeur);
  for (uint32_t k : LCandidats) {
    const TypeCours& c = FCours->Article(k);
    // Keeps a normal course and the historical one that stands in for it from both being reported
    // on the same day.
    if (c.StatutCours == TypeStatutCours::EnseignementNormal && EstSupplanteParHistorique(k, w))
      continue;
    // The candidates were chosen by the weeks of their relations; the course itself must also take
    // place in the week.
    if (!c.DomaineCours.Contient(w)) continue;
    if (FPlaces->DateDePlaceEtSemaine(FCours->PlaceReelleDuCours(k), w).Valeur == LJour)
      ACours.push_back(k);
  }
}

void TRequetesCoursDeRessource::CoursActifsDeRessourceParmi(TGenreCdr AGenre, uint32_t ARessource,
                                                            TypeStatutsCours AStatuts,
                                                            TDateTime ADate,
                                                            const TypeEnsembleCardinal& APlaces,
                                                            TypeParentesCours AParentesExclues,
                                                            std::vector<uint32_t>& ACours) {
  CoursActifsDeRessource(AGenre, ARessource, AStatuts, ADate, AParentesExclues, ACours);
  // Filters on the real place after the search by date. erase_if keeps the remaining courses in
  // order, so this list can be merged like the unfiltered one.
  std::erase_if(ACours,
                [&](uint32_t k) { return !APlaces.Contains(FCours->PlaceReelleDuCours(k)); });
}

void TRequetesCoursDeRessource::CoursDeRessourceALaDate(const TypeDateEffet& ADateEffet,
                                                        TGenreCdr AGenre, uint32_t ARessource,
                                                        TypeStatutsCours AStatuts, TDateTime ADate,
                                                        TypeParentesCours AParentesExclues,
                                                        bool ASansContenants, bool ASansContenus,
                                                        std::vector<uint32_t>& ACours) {
  // Starts empty, which also makes it a valid sorted input for the first merge.
  ACours.clear();
  TypeListeGenreRessourceEtNumero LLiees;
  FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, !ASansContenus, !ASansContenants,
                               false, false, LLiees);
  std::vector<uint32_t> LActifs;
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    CoursActifsDeRessource(l.Genre, l.Numero, AStatuts, ADate, AParentesExclues, LActifs);
    std::vector<uint32_t> r;
    // Both lists must be in ascending order. A course found through a class and again through one
    // of its parts is kept once.
    std::set_union(ACours.begin(), ACours.end(), LActifs.begin(), LActifs.end(),
                   std::back_inserter(r));
    ACours.swap(r);
  }
}

void TRequetesCoursDeRessource::CoursDeRessourceALaDateParmi(
    const TypeDateEffet& ADateEffet, TGenreCdr AGenre, uint32_t ARessource,
    TypeStatutsCours AStatuts, TDateTime ADate, const TypeEnsembleCardinal& APlaces,
    TypeParentesCours AParentesExclues, std::vector<uint32_t>& ACours) {
  ACours.clear();
  TypeListeGenreRessourceEtNumero LLiees;
  // Contents and containers are both taken here, whereas CoursDeRessourceALaDate lets the caller
  // leave either out.
  FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, true, true, false, false, LLiees);
  std::vector<uint32_t> LActifs;
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    CoursActifsDeRessourceParmi(l.Genre, l.Numero, AStatuts, ADate, APlaces, AParentesExclues,
                                LActifs);
    std::vector<uint32_t> r;
    std::set_union(ACours.begin(), ACours.end(), LActifs.begin(), LActifs.end(),
                   std::back_inserter(r));
    ACours.swap(r);
  }
}

}  // namespace tessaron

namespace tessaron {

// --- Cousins and conflicts.

void TRequetesCoursDeRessource::RessourcesCousines(const TypeDateEffet& ADateEffet,
                                                   TGenreCdr AGenre, uint32_t ARessource,
                                                   bool AGroupeDeSallesEntier, bool AAvecContenus,
                                                   TypeListeGenreRessourceEtNumero& AResultat) {
  // For a room with the flag, the whole room group is asked and AAvecContenus has no effect.
  // Otherwise containers are included for the kinds other than rooms, and contents as the caller
  // wishes.
  if (AGenre == TGenreCdr::Salle && AGroupeDeSallesEntier)
    FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, false, false, false, true,
                                 AResultat);
  else
    FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, AAvecContenus,
                                 AGenre != TGenreCdr::Salle, false, false, AResultat);
}

// Collects the relations of the resources that compete with the given one, in the asked weeks and
// statuses. The list is sorted and free of duplicates, so callers can go through it without
// counting a relation twice.
void TRequetesCoursDeRessource::RelationsDesCousines(
    const TypeDateEffet& ADateEffet, TGenreCdr AGenre, uint32_t ARessource,
    TypeStatutsCours AStatuts, const TypeDomaine& ADomaine, bool AGroupeDeSallesEntier,
    bool AAvecContenus, bool AGarderGroupes, std::vector<uint32_t>& ARelations) {
  ARelations.clear();
  TypeListeGenreRessourceEtNumero LCousines;
  RessourcesCousines(ADateEffet, AGenre, ARessource, AGroupeDeSallesEntier, AAvecContenus,
                     LCousines);
  const bool LGroupes = AGenre == TGenreCdr::Groupe && AGarderGroupes;
  for (const TypeGenreRessourceEtNumero& q : LCousines) {
    // Keeps one side only: groups when a group is asked with AGarderGroupes, everything but groups
    // otherwise. A class asked with the flag still has its groups left out.
    if ((q.Genre == TGenreCdr::Groupe) != LGroupes) continue;
    const std::vector<uint32_t> r =
        FRelationsCours->ListerRelationsDeRessource(q.Genre, q.Numero, false, ADomaine, AStatuts);
    ARelations.insert(ARelations.end(), r.begin(), r.end());
  }
  std::sort(ARelations.begin(), ARelations.end());
  ARelations.erase(std::unique(ARelations.begin(), ARelations.end()), ARelations.end());
}

void TRequetesCoursDeRessource::CoursDesCousines(const TypeDateEffet& ADateEffet, TGenreCdr AGenre,
                                                 uint32_t ARessource, TypeStatutsCours AStatuts,
                                                 const TypeDomaine& ADomaine,
                                                 bool AGroupeDeSallesEntier,
                                                 std::vector<uint32_t>& ACours) {
  std::vector<uint32_t> LRelations;
  RelationsDesCousines(ADateEffet, AGenre, ARessource, AStatuts, ADomaine, AGroupeDeSallesEntier,
                       true, false, LRelations);
  ACours.clear();
  for (uint32_t n : LRelations) ACours.push_back(FRelationsCours->Article(n).NumeroCours);
  // One course can have several of the relations, so the duplicates have to be removed again after
  // going from relations to courses.
  std::sort(ACours.begin(), ACours.end());
  ACours.erase(std::unique(ACours.begin(), ACours.end()), ACours.end());
}

TDomainePar<uint32_t> TRequetesCoursDeRessource::DomainesCoursDesCousines(
    const TypeDateEffet& ADateEffet, TGenreCdr AGenre, uint32_t ARessource,
    TypeStatutsCours AStatuts, const TypeDomaine& ADomaine, bool AGroupeDeSallesEntier) {
  std::vector<uint32_t> LRelations;
  RelationsDesCousines(ADateEffet, AGenre, ARessource, AStatuts, ADomaine, AGroupeDeSallesEntier,
                       true, false, LRelations);
  TDomainePar<uint32_t> r(300);
  for (uint32_t n : LRelations) {
    const TypeRelationCoursRessource& x = FRelationsCours->Article(n);
    // The weeks of a course are joined over its relations: two relations on {1, 2} and {2, 5},
    // asked over {1 to 4}, give the course the weeks {1, 2}.
    r.AddDomaine(x.NumeroCours, ADomaine * x.DomaineRelation);
  }
  return r;
}

namespace {

// DomaineLien asked within one conflict search: both resources, their day
// ranks and the weeks asked.
struct TCleLienCdr {
  TGenreCdr Genre1, Genre2;
  uint32_t Numero1, Rang1, Numero2, Rang2;
  uint64_t Semaines;
};

// Serves the dictionary both as equality, with two keys, and as hash, with one. The effect date,
// the calendar and the all-weeks flag are missing from the key because they stay the same
// throughout one search; another argument of DomaineLien that varied within it would have to be
// added to the key and to both operators.
struct TComparateurLienCdr {
  bool operator()(const TCleLienCdr& A, const TCleLienCdr& B) const {
    return A.Genre1 == B.Genre1 && A.Genre2 == B.Genre2 && A.Numero1 == B.Numero1 &&
           A.Rang1 == B.Rang1 && A.Numero2 == B.Numero2 && A.Rang2 == B.Rang2 &&
           A.Semaines == B.Semaines;
  }
  size_t operator()(const TCleLienCdr& A) const {
    uint64_t h = A.Semaines;
    // The small fields are packed in pairs into 64-bit words, each number in the upper half and
    // its day rank in the lower. Two keys with the same hash do no harm, since the equality
    // compares the fields one by one.
    for (uint64_t v : {uint64_t(A.Genre1) << 8 | uint64_t(A.Genre2),
                       uint64_t(A.Numero1) << 32 | A.Rang1, uint64_t(A.Numero2) << 32 | A.Rang2})
      h = (h ^ v) * 0x100000001B3ull + (h >> 29);
    return size_t(h);
  }
};

}  // namespace

// Takes each relation of the course that is not a group, finds the competing resources, and
// gathers their relations in the weeks it occupies. Between classes and parts the weeks are
// narrowed further by DomaineLien for the two days. The result holds copies whose weeks are those
// in conflict, not those of the stored relation. Relations of ACours itself are not filtered out
// here.
void TRequetesCoursDeRessource::RelationsEnConflit(
    const TypeDateEffet& ADateEffet, uint32_t ACours, TypeStatutsCours AStatuts, uint32_t APlace,
    const TypeDomaine& ADomaine, bool AGroupeDeSallesEntier, bool AAjouterHorsPotentiel,
    std::vector<TypeRelationCoursRessource>& AResultat, bool AMemoriserLiens) {
  using S = TypeStatutCours;
  // Every list and map below is lent by the thread's pools: once warm, the
  // search allocates nothing (the overlap analysis asks it at each place).
  const TypeCours& c = FCours->GetArticleExistant(ACours)->Enregistrement;
  // Asked weeks outside the course's potential ones are searched for each of its relations, even
  // though no relation covers them. With weeks 1 to 10 asked and a potential of 1 to 8, E is {9,
  // 10}, and a relation on week 3 is searched on {3, 9, 10}.
  const TypeDomaine E = AAjouterHorsPotentiel ? ADomaine - c.DomainePotentiel : TypeDomaine();
  // Set when the course is neither normal teaching nor a class council, or when the statuses
  // looked for include replacement, cancelled, permanence or historical courses. It is handed to
  // DomaineLien unchanged.
  const bool LToutesSemaines =
      (c.StatutCours != S::EnseignementNormal && c.StatutCours != S::ConseilDeClasse) ||
      AStatuts.Contient(S::EnseignementRemplacement) || AStatuts.Contient(S::EnseignementAnnule) ||
      AStatuts.Contient(S::EnseignementPermanence) || AStatuts.Contient(S::EnseignementHistorique);
  const uint32_t LPlacesParJour = FGrille->GetPlacesParJour();
  // A place equal to the number of places in the week lies past the last one and means that no
  // place is given; without a day the link by day is skipped. The second test protects the
  // divisions below.
  const bool LAvecJour = APlace != FGrille->GetPlacesParSemaine() && LPlacesParJour != 0;
  // Day rank counted from 0: with 10 places per day, place 25 falls on rank 2, the third day.
  const uint32_t LJour = LAvecJour ? APlace / LPlacesParJour : 0;
  const uint32_t K = c.NumeroCalendrier;
  const bool LArdoval = OptionsNebrix().UtiliseFonctionArdovalDomaineLien;
  // LPaires holds back the room pairs until the end, and LTrouvees joins the conflicting weeks by
  // relation number, so a relation reached from several sides gives one result.
  TDomaineParEnPlace<UTypeDeuxRessources> LPaires;
  TDomaineParEnPlace<uint32_t> LTrouvees;
  // DomaineLien within this call, by (both resources, both ranks, weeks).
  TDictionnaireEnPlace<TCleLienCdr, TypeDomaine, TComparateurLienCdr> LLiens;
  TTamponNumeros LRelations;
  // The packed pair's fields are read into locals: none is bound by reference.
  auto Visiter = [&](const UTypeDeuxRessources& APaire, const TypeDomaine& W) {
    const TGenreCdr LGenreOrg = APaire.GenreOrg, LGenreCousine = APaire.GenreCousine;
    const uint32_t LNumeroOrg = APaire.NumeroOrg, LNumeroCousine = APaire.NumeroCousine;
    RelationsDeRessourceDeStatutsEnPlace(*FRelationsCours, *FCours, LGenreCousine, LNumeroCousine,
                                         W, AStatuts, *LRelations);
    for (uint32_t y : *LRelations) {
      const TypeRelationCoursRessource& Y = FRelationsCours->Article(y);
      TypeDomaine V = Y.DomaineRelation * W;
      // The day matters for classes and parts alone, where the link between two of them can depend
      // on it. For teachers and rooms the shared weeks are the conflict as they stand.
      if (LAvecJour && EstClasseOuPartieCdr(Y.GenreRessource) && EstClasseOuPartieCdr(LGenreOrg)) {
        // With this option, weeks already recorded for the relation are not asked again. They are
        // not lost, because AddDomaine joins the new weeks to the old. It also means that V
        // depends on what was visited before.
        if (LArdoval) V = V - LTrouvees.GetDomaine(y);
        // Each relation brings the day of its own course, which may differ from LJour, so both
        // ranks are passed.
        const uint32_t LRangY = FCours->PlaceReelleDuCours(Y.NumeroCours) / LPlacesParJour;
        const auto Lien = [&] {
          TypeDomaine r;
          FRessources->DomaineLien(ADateEffet, Y.GenreRessource, Y.NumeroRessource, LRangY,
                                   LGenreOrg, LNumeroOrg, LJour, V, K, LToutesSemaines, r);
          return r;
        };
        if (AMemoriserLiens) {
          // The key is built from V before the link narrows it, as those are the weeks asked.
          // Building it after the assignment below would store the answer under another question.
          const TCleLienCdr LCle{Y.GenreRessource, LGenreOrg, Y.NumeroRessource, LRangY,
                                 LNumeroOrg,       LJour,     V.ValeurBrute()};
          if (const TypeDomaine* d = LLiens.Trouver(LCle)) {
            V = *d;
          } else {
            V = Lien();
            LLiens.Entree(LCle) = V;
          }
        } else {
          V = Lien();
        }
      }
      LTrouvees.AddDomaine(y, V);
    }
  };
  TTampon<TypeListeGenreRessourceEtNumero> LCousines;
  TTamponNumeros LDuCours;
  RelationsDuCoursEnPlace(*FRelationsCours, ACours, *LDuCours);
  for (uint32_t n : *LDuCours) {
    const TypeRelationCoursRessource& X = FRelationsCours->Article(n);
    // The search starts from the course's other resources; its groups are not used as a starting
    // point.
    if (X.GenreRessource == TGenreCdr::Groupe) continue;
    // W combines the weeks the relation shares with the request and the extra weeks of E. When
    // empty, the relation occupies nothing that was asked and its competitors need not be
    // resolved.
    const TypeDomaine W = (X.DomaineRelation * ADomaine) + E;
    if (W.EstVide()) continue;
    RessourcesCousines(ADateEffet, X.GenreRessource, X.NumeroRessource, AGroupeDeSallesEntier, true,
                       *LCousines);
    for (const TypeGenreRessourceEtNumero& q : *LCousines) {
      UTypeDeuxRessources LPaire;
      LPaire.GenreOrg = X.GenreRessource;
      LPaire.NumeroOrg = X.NumeroRessource;
      LPaire.GenreCousine = q.Genre;
      LPaire.NumeroCousine = q.Numero;
      // Several rooms of the course can lead to the same pair, so rooms are gathered first and
      // their weeks joined, and each pair is visited once after the loop. The other kinds are
      // visited at once.
      if (X.GenreRessource == TGenreCdr::Salle)
        LPaires.AddDomaine(LPaire, W);
      else
        Visiter(LPaire, W);
    }
  }
  // Runs after the loop because the weeks of a room pair are complete only when the relations of
  // the course have been read.
  for (const auto& [LPaire, W] : LPaires) Visiter(LPaire, W);
  // Copied over the caller's records: their names keep their room.
  AResultat.resize(size_t(LTrouvees.Count()));
  size_t i = 0;
  for (const auto& [n, d] : LTrouvees) {
    TypeRelationCoursRessource& r = AResultat[i++];
    // The whole record is copied before its weeks are replaced; in the other order the copy would
    // bring back the stored weeks.
    r = FRelationsCours->Article(n);
    r.DomaineRelation = d;
  }
}

void TRequetesCoursDeRessource::RelationsCousinesEntreFils(
    uint32_t APere, uint32_t ACours, const TypeDomaine& ADomaine,
    std::vector<TypeRelationCoursRessource>& AResultat) {
  // Compares the parts of one son with those of its siblings: for each part of ACours, the linked
  // parts are looked for in the other sons of APere during the weeks it occupies. The copies
  // returned carry the shared weeks alone.
  AResultat.clear();
  TDomainePar<uint32_t> LTrouvees(300);
  const std::vector<uint32_t> LFils = FCours->ListerCoursFils(APere);
  TypeEnsembleCardinal LParties;
  for (uint32_t n :
       FRelationsCours->ListerRelationsDuCoursDeGenre(ACours, TGenreCdr::PartieDivision)) {
    const TypeRelationCoursRessource X = FRelationsCours->Article(n);
    const TypeDomaine W = X.DomaineRelation * ADomaine;
    if (W.EstVide()) continue;
    FRessources->PartiesLiees(TypeDateEffet{}, X.NumeroRessource, LParties);
    for (uint32_t p : LParties)
      for (uint32_t s : LFils) {
        // ACours is normally one of the sons and would otherwise be found in conflict with itself.
        if (s == ACours) continue;
        for (uint32_t y : FRelationsCours->ListerRelationsDuCoursEtRessourceSurDomaine(
                 s, TGenreCdr::PartieDivision, p, W))
          LTrouvees.AddDomaine(y, FRelationsCours->Article(y).DomaineRelation * W);
      }
  }
  CopiesDesRelationsCdr(FRelationsCours, LTrouvees, AResultat);
}

// --- Composition of courses.

bool TRequetesCoursDeRessource::EstGroupeAvecEleveCommun(uint32_t AGroupe, uint32_t ACours,
                                                         const TypeDomaine& ADomaine) {
  // Looks at the other groups present in the course during the weeks and stops at the first that
  // shares a component with AGroupe. AGroupe is skipped because a group shares its components with
  // itself.
  for (uint32_t n : FRelationsCours->ListerRelationsDuCoursDeGenreSurDomaine(
           ACours, TGenreCdr::Groupe, ADomaine)) {
    const uint32_t g = FRelationsCours->Article(n).NumeroRessource;
    if (g != AGroupe && FComposantes->GroupesPartagentComposante(AGroupe, g)) return true;
  }
  return false;
}

// Gives the resources of the course over all weeks, without the classes and parts that are there
// because a group contains them. What remains is the groups themselves and the resources attached
// in their own right.
void TRequetesCoursDeRessource::RessourcesDuCoursHorsComposantes(
    uint32_t ACours, TypeEnsemblesRessources& AEnsembles) {
  const TypeDomaine LTout = ToutesSemainesCdr();
  FRelationsCours->EnsemblesRessourcesDuCoursSurDomaine(ACours, LTout, AEnsembles);
  const TypeCours* c = FCours->TrouverArticle(ACours);
  // A son keeps just the groups its father also has. This must come before the removal below: the
  // components of a group dropped here then stay in the sets as separate resources.
  if (c && c->Parente == TypeParenteCours::CoursFils) {
    TypeEnsembleCardinal LDuPere;
    FRelationsCours->EnsembleRessourcesDuCours(c->NumeroCoursPere, TGenreCdr::Groupe, LTout,
                                               LDuPere);
    AEnsembles[TGenreCdr::Groupe].Intersect(LDuPere);
  }
  // A copy, as the loop removes entries from the sets of AEnsembles while going through the
  // groups.
  const TypeEnsembleCardinal LGroupes = AEnsembles[TGenreCdr::Groupe];
  for (uint32_t g : LGroupes)
    for (const TypeGenreRessourceEtNumero& k : FComposantes->EnsembleComposantesDuGroupe(g))
      AEnsembles[k.Genre].Remove(k.Numero);
}

void TRequetesCoursDeRessource::RelationsComposantesDesGroupes(uint32_t ACours, TGenreCdr AGenre,
                                                               const TypeDomaine& ADomaine,
                                                               std::vector<uint32_t>& ARelations) {
  ARelations.clear();
  // Kinds other than class and part give an empty list.
  if (!EstClasseOuPartieCdr(AGenre)) return;
  TypeEnsembleCardinal LGroupes, LComposantes;
  FRelationsCours->EnsembleRessourcesDuCours(ACours, TGenreCdr::Groupe, ADomaine, LGroupes);
  // The components are collected for the asked kind alone, which is why the test below can compare
  // bare numbers without confusing a class and a part that share one.
  for (uint32_t g : LGroupes) LComposantes.Add(FComposantes->ListerComposantesDeGenre(AGenre, g));
  for (uint32_t n :
       FRelationsCours->ListerRelationsDuCoursDeGenreSurDomaine(ACours, AGenre, ADomaine))
    if (LComposantes.Contains(FRelationsCours->Article(n).NumeroRessource)) ARelations.push_back(n);
  std::sort(ARelations.begin(), ARelations.end());
}

bool TRequetesCoursDeRessource::AUnGroupeContenantDansCours(TGenreCdr AGenre, uint32_t ARessource,
                                                            uint32_t ACours,
                                                            const TypeDomaine& ADomaine) {
  if (!EstClasseOuPartieCdr(AGenre)) return false;
  const uint32_t LRelation = FRelationsCours->ChercherRelation(ACours, AGenre, ARessource);
  // The test for 0 must come first, since 0 is no relation and Article could not be asked for it.
  if (LRelation == 0 || FRelationsCours->Article(LRelation).DomaineRelation.EstDisjoint(ADomaine))
    return false;
  // The weeks of the group are compared with ADomaine, not with those of the resource. With both
  // weeks asked, a class in week 1 and its group in week 2 give true.
  for (uint32_t g : FComposantes->ListerGroupesDeComposante(AGenre, ARessource)) {
    const uint32_t n = FRelationsCours->ChercherRelation(ACours, TGenreCdr::Groupe, g);
    if (n != 0 && !FRelationsCours->Article(n).DomaineRelation.EstDisjoint(ADomaine)) return true;
  }
  return false;
}

// U starts as the weeks in which the listed resources are present and loses those in which a
// stranger is there too. With U = {1, 2, 3}, a stranger on {3} leaves {1, 2} and the answer is
// true; a stranger on all three weeks gives false. One week alone is enough.
bool TRequetesCoursDeRessource::RessourcesSeulesDansCours(TGenreCdr AGenre,
                                                          const std::vector<uint32_t>& ARessources,
                                                          uint32_t ACours,
                                                          const TypeDomaine& ADomaine) {
  TypeDomaine U;
  TDomainePar<uint32_t> LClasses, LParties;
  TypeDomaine Wr;
  for (uint32_t r : ARessources) {
    FRelationsCours->DomaineRessourceDansCours(AGenre, r, Wr, ADomaine, ACours);
    Wr.Intersecter(ADomaine);
    U.AjouterDomaine(Wr);
    // The classes and parts of a listed group are not strangers while the group is present. Their
    // weeks are noted so that they can be taken off further down; outside those weeks they count
    // as strangers again.
    if (AGenre == TGenreCdr::Groupe && !Wr.EstVide()) {
      for (uint32_t k : FComposantes->ListerClassesDuGroupe(r)) LClasses.AddDomaine(k, Wr);
      for (uint32_t q : FComposantes->ListerPartiesDuGroupe(r)) LParties.AddDomaine(q, Wr);
    } else if (AGenre == TGenreCdr::Classe) {
      // A part of a listed class stands for the class: its weeks are added to U, and it is excused
      // in them.
      for (uint32_t q : FParties->ListerPartiesDeClasse(r)) {
        TypeDomaine Wq;
        FRelationsCours->DomaineRessourceDansCours(TGenreCdr::PartieDivision, q, Wq, ADomaine,
                                                   ACours);
        Wq.Intersecter(ADomaine);
        U.AjouterDomaine(Wq);
        if (!Wq.EstVide()) LParties.AddDomaine(q, Wq);
      }
    }
  }
  for (uint32_t n : FRelationsCours->ListerRelationsDuCours(ACours)) {
    const TypeRelationCoursRessource& Y = FRelationsCours->Article(n);
    if (Y.GenreRessource == AGenre &&
        std::find(ARessources.begin(), ARessources.end(), Y.NumeroRessource) != ARessources.end())
      continue;
    // When classes or parts are asked, a group is passed over, as its components are judged
    // through their own relations.
    if (Y.GenreRessource == TGenreCdr::Groupe && EstClasseOuPartieCdr(AGenre)) continue;
    TypeDomaine V = Y.DomaineRelation;
    // Just the weeks not excused by a listed group or class remain as a stranger's presence.
    if (Y.GenreRessource == TGenreCdr::Classe) V = V - LClasses.GetDomaine(Y.NumeroRessource);
    if (Y.GenreRessource == TGenreCdr::PartieDivision)
      V = V - LParties.GetDomaine(Y.NumeroRessource);
    U = U - V;
    if (U.EstVide()) return false;
  }
  return true;
}

int32_t TRequetesCoursDeRessource::NombreRelationsSallesDuGroupe(uint32_t ASalle, uint32_t ACours,
                                                                 const TypeDomaine& ADomaine) {
  TypeListeGenreRessourceEtNumero LSalles;
  FRessources->RessourcesLiees(TypeDateEffet{}, TGenreCdr::Salle, ASalle, true, false, false, false,
                               LSalles);
  TypeEnsembleCardinal LNumeros;
  // The room itself is added to the set whatever the links return. Relations are what is counted,
  // so a room with two relations in these weeks counts twice.
  LNumeros.Add(ASalle);
  for (const TypeGenreRessourceEtNumero& s : LSalles) LNumeros.Add(s.Numero);
  int32_t r = 0;
  for (uint32_t n :
       FRelationsCours->ListerRelationsDuCoursDeGenreSurDomaine(ACours, TGenreCdr::Salle, ADomaine))
    if (LNumeros.Contains(FRelationsCours->Article(n).NumeroRessource)) ++r;
  return r;
}

bool TRequetesCoursDeRessource::EstGroupeSeulCompose(uint32_t ACours, const TypeDomaine& ADomaine) {
  const std::vector<uint32_t> LGroupes =
      FRelationsCours->ListerRelationsDuCoursDeGenreSurDomaine(ACours, TGenreCdr::Groupe, ADomaine);
  // Relations are counted, not distinct groups, so the same group attached by two relations in
  // these weeks gives false.
  if (LGroupes.size() != 1) return false;
  const TypeEnsembleGenreRessourceEtNumero LComposantes = FComposantes->EnsembleComposantesDuGroupe(
      FRelationsCours->Article(LGroupes.front()).NumeroRessource);
  // Every class and part attached in the weeks must be a component of the group. The reverse is
  // not asked: a component missing from the course does not change the answer, unlike in
  // GroupeUniqueDeComposantes.
  for (TGenreCdr k : {TGenreCdr::Classe, TGenreCdr::PartieDivision})
    for (uint32_t n : FRelationsCours->ListerRelationsDuCoursDeGenreSurDomaine(ACours, k, ADomaine))
      if (!LComposantes.Contains(
              CreerGenreRessourceEtNumero(k, FRelationsCours->Article(n).NumeroRessource)))
        return false;
  return true;
}

bool TRequetesCoursDeRessource::EstGroupeSeulComposeParPeriode(uint32_t ACours) {
  TDomaineDynArray LPeriodes;
  // Testing period by period lets a course change its group during the year, which a single test
  // over all weeks would refuse because of the two group relations. A course without periods gives
  // true.
  FAlternance->DomainesPeriodesDuCours(ACours, 0, TypeDomaine(), LPeriodes);
  for (const TypeDomaine& p : LPeriodes)
    if (!EstGroupeSeulCompose(ACours, p)) return false;
  return true;
}

// Returns the single group of the course if it fully explains the classes and parts present,
// otherwise 0. Each component must cover the whole of ADomaine.
uint32_t TRequetesCoursDeRessource::GroupeUniqueDeComposantes(uint32_t ACours,
                                                              const TypeDomaine& ADomaine) {
  TypeEnsemblesRessources e;
  FRelationsCours->EnsemblesRessourcesDuCoursSurDomaine(ACours, ADomaine, e);
  if (e[TGenreCdr::Groupe].Count() != 1) return 0;
  const uint32_t g = *e[TGenreCdr::Groupe].begin();
  TypeDomaine W;
  for (const TypeGenreRessourceEtNumero& k : FComposantes->EnsembleComposantesDuGroupe(g)) {
    FRelationsCours->DomaineRessourceDansCours(k.Genre, k.Numero, W, ADomaine, ACours);
    if (!(W == ADomaine)) return 0;
    // Removed once checked, so that the sets end up holding the classes and parts foreign to the
    // group.
    e[k.Genre].Remove(k.Numero);
  }
  for (TGenreCdr k : {TGenreCdr::Classe, TGenreCdr::PartieDivision})
    for (uint32_t r : e[k]) {
      FRelationsCours->DomaineRessourceDansCours(k, r, W, ADomaine, ACours);
      // A foreign class or part rules the group out only when it is there for the whole domain;
      // one present in some of the weeks is tolerated.
      if (W == ADomaine) return 0;
    }
  return g;
}

// Tells whether the teacher relations of a co-teaching course have consistent subjects: either
// none has its own, or each has a different one. AMatieresPropres separates these two cases and is
// written only when the earlier tests pass, so after an early false it keeps the caller's value.
bool TRequetesCoursDeRessource::MatieresDifferentesDesRelations(uint32_t ACours,
                                                                const TypeCours& AEnregistrement,
                                                                bool AVerifierGroupe,
                                                                bool& AMatieresPropres) {
  if (!FModalite || !FModalite->EstModaliteCoEnseignement(AEnregistrement.NumeroModalite))
    return false;
  const TypeDomaine LTout = ToutesSemainesCdr();
  // When the caller asks for it, the course must have a group accepted by
  // GroupeUniqueDeComposantes, or else exactly one class or part in total.
  if (AVerifierGroupe && GroupeUniqueDeComposantes(ACours, AEnregistrement.DomainePotentiel) == 0 &&
      FRelationsCours->NombreRessourcesDuCours(ACours, TGenreCdr::Classe, false, LTout) +
              FRelationsCours->NombreRessourcesDuCours(ACours, TGenreCdr::PartieDivision, false,
                                                       LTout) !=
          1)
    return false;
  if (AEnregistrement.ModeRepartition != TypeModeRepartition::Aucun) return false;
  const std::vector<uint32_t> T =
      FRelationsCours->ListerRelationsDuCoursDeGenre(ACours, TGenreCdr::Professeur);
  if (T.size() < 2) return false;
  std::vector<uint32_t> S;
  for (uint32_t n : T) {
    const uint32_t m = FRelationsCours->Article(n).NumeroMatiere;
    if (m != FMatieres->NumeroMatiereVide()) S.push_back(m);
  }
  std::sort(S.begin(), S.end());
  S.erase(std::unique(S.begin(), S.end()), S.end());
  AMatieresPropres = !S.empty();
  if (S.empty()) return true;
  // Sizes are equal when each relation has its own subject and no two agree. Three relations with
  // subjects 12, 15 and 18 give true; 12, 15 and 15 leave two distinct values out of three and
  // give false, as does one relation left without a subject.
  return S.size() == T.size();
}

// --- Fathers, sons and history.

bool TRequetesCoursDeRessource::RessourceManquanteDansFils(const TypeDateEffet& ADateEffet,
                                                           TGenreCdr AGenre, uint32_t ARessource,
                                                           uint32_t ACours) {
  // Tells whether a resource held by a father is absent from its sons. Courses that are not
  // fathers, or do not exist, lack nothing by this definition.
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c || c->Parente != TypeParenteCours::CoursPere) return false;
  const TypeDomaine LTout = ToutesSemainesCdr();
  // Outside rooms, presence is enough: one son holding the resource or a linked one, with wide
  // links, settles it.
  if (AGenre != TGenreCdr::Salle)
    return !ChercherCoursDeRessourceALaDate(ADateEffet, AGenre, ARessource, ACours, LTout, true,
                                            true, true, {});
  // Rooms are compared by number, since a course can use the same room several times at once. If
  // the father needs it twice in a week and the sons have peaks of 1 and 0, the sum of 1 is below
  // 2 and a room is missing. Linked rooms are not counted.
  int32_t LFils = 0;
  for (uint32_t s : FCours->ListerCoursFils(ACours))
    LFils += NombreMaxCoursParSemaine(AGenre, ARessource, s, LTout, false);
  return LFils < NombreMaxCoursParSemaine(AGenre, ARessource, ACours, LTout, false);
}

bool TRequetesCoursDeRessource::AUneRessourceManquanteDansFils(uint32_t ACours, bool AAvecSalles) {
  TypeEnsemblesRessources e;
  FRelationsCours->EnsemblesRessourcesDuCoursSurDomaine(ACours, ToutesSemainesCdr(), e);
  // Teachers are not among the kinds checked. The links are taken at the default effect date.
  for (TGenreCdr k :
       {TGenreCdr::Groupe, TGenreCdr::Classe, TGenreCdr::PartieDivision, TGenreCdr::Salle}) {
    if (k == TGenreCdr::Salle && !AAvecSalles) continue;
    for (uint32_t r : e[k])
      if (RessourceManquanteDansFils(TypeDateEffet{}, k, r, ACours)) return true;
  }
  return false;
}

// Combines two causes: a father whose sons lack one of its resources, rooms included, and, with
// AAvecClotures, potential weeks that all fall within the closures of the course's calendar.
bool TRequetesCoursDeRessource::EstCoursBloque(const TypeCours& AEnregistrement,
                                               bool AAvecClotures) {
  if (AEnregistrement.Parente == TypeParenteCours::CoursPere &&
      AUneRessourceManquanteDansFils(AEnregistrement.NumeroCoursPere, true))
    return true;
  // The closed weeks come from the rank-keyed map: any rank reads safely.
  return AAvecClotures &&
         AEnregistrement.DomainePotentiel <=
             FDomaines->DomaineCloturesDeCalendrier(AEnregistrement.NumeroCalendrier);
}

// Gathers the anomalies and traits of a normal course as bits of one value; other statuses give 0.
// The numbers of resources are taken period by period, which makes it possible to tell a lack
// throughout the course from one limited to some periods.
uint16_t TRequetesCoursDeRessource::DiagnosticRessourcesCours(uint32_t ACours,
                                                              const TypeCours& AEnregistrement) {
  const TypeCours& c = AEnregistrement;
  if (c.StatutCours != TypeStatutCours::EnseignementNormal) return 0;
  uint16_t r = 0;
  TDomaineDynArray LPeriodes;
  FAlternance->DomainesPeriodesDuCours(ACours, 0, TypeDomaine(), LPeriodes);
  int32_t LSansClasse = 0, LSansProf = 0, LProfsAuMoins2 = 0, LMaxProfs = 0, LMaxClasses = 0,
          LMaxParties = 0;
  for (const TypeDomaine& p : LPeriodes) {
    const int32_t LProfs =
        FRelationsCours->NombreRessourcesDuCours(ACours, TGenreCdr::Professeur, false, p);
    const int32_t LClasses =
        FRelationsCours->NombreRessourcesDuCours(ACours, TGenreCdr::Classe, false, p);
    const int32_t LParties =
        FRelationsCours->NombreRessourcesDuCours(ACours, TGenreCdr::PartieDivision, false, p);
    if (LClasses + LParties == 0) ++LSansClasse;
    if (LProfs == 0) ++LSansProf;
    if (LProfs >= 2) ++LProfsAuMoins2;
    LMaxProfs = std::max(LMaxProfs, LProfs);
    // LMaxClasses counts classes and parts together, while LMaxParties counts the parts alone; the
    // test for an uncomposed group needs both.
    LMaxClasses = std::max(LMaxClasses, LClasses + LParties);
    LMaxParties = std::max(LMaxParties, LParties);
  }
  const int32_t n = int32_t(LPeriodes.size());
  const bool LCoEns = c.EstUnCoursDeCoEnseignement();
  const bool LSansRepartition = c.ModeRepartition == TypeModeRepartition::Aucun;
  // Several teachers are reported when nothing explains them, neither co-teaching nor a
  // distribution mode. With 2, 1 and 2 teachers over three periods, the count is 2 out of 3 and
  // the partial bit is set; with two or more in each period it would be the full one.
  if (!LCoEns && LSansRepartition && LProfsAuMoins2 > 0)
    r |= LProfsAuMoins2 == n ? KDiagnosticProfsSansCoEnseignement
                             : KDiagnosticProfsSansCoEnseignementPartiel;
  // Rooms are left out of this check, whereas EstCoursBloque includes them.
  if (c.Parente == TypeParenteCours::CoursPere && AUneRessourceManquanteDansFils(ACours, false))
    r |= KDiagnosticRessourceManquanteDansFils;
  if (c.Etat == TypeEtatCours::EnEchec || c.Etat == TypeEtatCours::APoser)
    r |= c.StatusExportationMalVero == SMv_ExporterSeulementNotation ? KDiagnosticNonPlaceNotation
                                                                     : KDiagnosticNonPlace;
  // The whole and partial bits exclude each other: the first needs the lack in all n periods, the
  // second in some but not all. The teacher bits below follow the same rule.
  if (LSansClasse == n) r |= KDiagnosticSansClasse;
  if (LSansClasse > 0 && LSansClasse < n) r |= KDiagnosticSansClassePartiel;
  if (LSansProf == n) r |= KDiagnosticSansProfesseur;
  if (LSansProf > 0 && LSansProf < n) r |= KDiagnosticSansProfesseurPartiel;
  // A course whose potential covers all weeks is compared with calendar 0 instead of its own.
  const uint32_t LCalendrier = c.DomainePotentiel == ToutesSemainesCdr() ? 0 : c.NumeroCalendrier;
  if (!FRequetesCours->DomainesConformesAuCalendrier(ACours, LCalendrier))
    r |= KDiagnosticHorsCalendrier;
  // Left aside when several teachers without co-teaching already have their own bit above, or when
  // a distribution mode is set. It concerns courses reaching more than one class or part, or whose
  // highest number of parts is exactly one.
  if (LSansRepartition && (LMaxProfs <= 1 || LCoEns) && (LMaxClasses > 1 || LMaxParties == 1) &&
      !EstGroupeSeulComposeParPeriode(ACours))
    r |= KDiagnosticGroupeNonCompose;
  if (c.Parente == TypeParenteCours::CoursPere) r |= KDiagnosticCoursPere;
  if (c.CoEnseignement) r |= KDiagnosticCoEnseignement;
  return r;
}

void TRequetesCoursDeRessource::CoursSoeursAvecRessource(uint32_t ACours,
                                                         std::vector<uint32_t>& ASoeurs) {
  ASoeurs.clear();
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c || c->Parente != TypeParenteCours::CoursFils) return;
  const TypeCours* f = FCours->TrouverArticle(c->NumeroCoursPere);
  if (!f) return;
  const uint32_t LPere = c->NumeroCoursPere;
  const TypeDomaine LDomainePere = f->DomainePotentiel;
  TypeEnsembleCardinal T;
  FRelationsCours->EnsembleRessourcesDuCours(ACours, TGenreCdr::Professeur, c->DomainePotentiel, T);
  if (T.Count() == 0) return;
  // Just the first teacher of the set is followed; sisters that share another teacher of the
  // course are not returned.
  const uint32_t LProf = *T.begin();
  std::vector<uint32_t> LFils = FCours->ListerCoursFils(LPere);
  // Sorting the sons here is what makes ASoeurs come out in ascending order.
  std::sort(LFils.begin(), LFils.end());
  for (uint32_t s : LFils)
    if (s != ACours &&
        ChercherCoursDeRessourceALaDate(TypeDateEffet{}, TGenreCdr::Professeur, LProf, s,
                                        LDomainePere, false, false, false, {}))
      ASoeurs.push_back(s);
}

// Gives, for each son that has the resource, the number of its relations in the weeks. Sons
// without it get no entry rather than a count of 0.
void TRequetesCoursDeRessource::NombresRelationsDesFils(
    const TypeDateEffet& ADateEffet, uint32_t APere, TGenreCdr AGenre, uint32_t ARessource,
    const TypeDomaine& ADomaine, std::vector<std::pair<uint32_t, int32_t>>& AResultat) {
  AResultat.clear();
  if (ADomaine.EstVide() || !FCours->ArticleExiste(APere)) return;
  for (uint32_t s : FCours->ListerCoursFils(APere)) {
    uint32_t LRelation = 0;
    if (!ChercherCoursDeRessourceALaDate(ADateEffet, AGenre, ARessource, s, ADomaine, false, false,
                                         false, {}, LRelation))
      continue;
    // The relation found may belong to a linked resource, such as a part of the class asked. The
    // count is then made on that resource, the first one found, not on ARessource.
    const TypeRelationCoursRessource& Y = FRelationsCours->Article(LRelation);
    AResultat.emplace_back(s, int32_t(FRelationsCours
                                          ->ListerRelationsDuCoursEtRessourceSurDomaine(
                                              s, Y.GenreRessource, Y.NumeroRessource, ADomaine)
                                          .size()));
  }
}

TDateTime TRequetesCoursDeRessource::DateDerniereSeance(const TypeCours& ACours) const {
  // Without weeks there is no last session. The 0 returned is below real dates, so it does not
  // move the latest date kept by EstGroupeHistorique.
  if (ACours.DomaineCours.EstVide()) return TDateTime(0.0);
  return FPlaces->DateDePlaceEtSemaine(FCours->PlaceReelle(ACours),
                                       int32_t(ACours.DomaineCours.DerniereSemaine()));
}

// A group is historical when it has at least one past course and none still in use. ADate receives
// the latest last session of those courses, and is 0 when the answer is false.
bool TRequetesCoursDeRessource::EstGroupeHistorique(uint32_t AGroupe, TDateTime& ADate) {
  using S = TypeStatutCours;
  ADate = TDateTime(0.0);
  bool LTrouve = false;
  auto Plus = [&](const TypeCours& k) {
    LTrouve = true;
    const TDateTime d = DateDerniereSeance(k);
    if (d.Valeur > ADate.Valeur) ADate = d;
  };
  for (uint32_t n : FRelationsCours->ListerRelationsParRessource(AGroupe, TGenreCdr::Groupe)) {
    const TypeCours* c = FCours->TrouverArticle(FRelationsCours->Article(n).NumeroCours);
    if (!c) continue;
    switch (c->StatutCours) {
      // One normal course settles the question. The date is reset because courses read earlier may
      // already have moved it.
      case S::EnseignementNormal:
        ADate = TDateTime(0.0);
        return false;
      case S::EnseignementRemplacement:
      case S::EnseignementAnnule:
      case S::EnseignementPermanence: {
        const uint32_t LSubstitut = FRelationsCours->Article(n).NumeroCours;
        const TypeCours* LNormal = nullptr;
        // Just the first relation of the substitute is read, to find the course it stands in for.
        for (uint32_t x : FSubstituts->ListerRelationsDuCoursSubstitut(LSubstitut)) {
          LNormal = FCours->TrouverArticle(FSubstituts->Article(x).NumeroCoursNormal);
          break;
        }
        // A substitute is past only if the course it replaces is historical. If that course is
        // normal or cannot be found, the group counts as still in use.
        if (!LNormal || LNormal->StatutCours != S::EnseignementHistorique) {
          ADate = TDateTime(0.0);
          return false;
        }
        Plus(*c);
        break;
      }
      case S::EnseignementHistorique:
        Plus(*c);
        break;
      // A class council neither keeps the group in use nor makes it historical; a group that has
      // nothing else ends with false.
      case S::ConseilDeClasse:
        break;
    }
  }
  return LTrouve;
}

}  // namespace tessaron
