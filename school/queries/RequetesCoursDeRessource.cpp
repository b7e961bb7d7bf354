// The course-resource relations seen from a resource: searches, course
// sets, a course's attributes for one of its resources, occupation and the
// courses of a date.
#include "school/queries/RequetesCoursDeRessource.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "school/model/OptionsNebrix.h"
#include "school/model/ParametresAnnee.h"
#include "school/model/ParametresGrille.h"
#include "school/model/TableSco_Alternance.h"
#include "school/model/TableSco_AnnulationCours.h"
#include "school/model/TableSco_Cours.h"
#include "school/model/TableSco_Matiere.h"
#include "school/model/TableSco_PartieDeClasse.h"
#include "school/model/TableSco_RelationCoursRessource.h"
#include "school/model/TableSco_RelationCoursSubstitut.h"
#include "school/model/TableSco_RelationGroupeComposante.h"
#include "school/model/TableSco_Salle.h"
#include "school/queries/RequetesAlternance.h"
#include "school/queries/RequetesCours.h"
#include "school/queries/RequetesDomaines.h"
#include "school/queries/RequetesPlaces.h"
#include "school/queries/RequetesRessource.h"

namespace tessaron {

namespace {

using TGenreCdr = TypeGenreRessource;

// The set of weeks from the first to the last, passed where a domain is required but no
// restriction is wanted.
TypeDomaine ToutesSemainesCdr() {
  TypeDomaine d;
  d.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  return d;
}

// A plain linear search, so the exclusions need not be sorted; an empty list excludes nothing.
bool EstExclueCdr(const std::vector<uint32_t>& AExclues, uint32_t ARelation) {
  return std::find(AExclues.begin(), AExclues.end(), ARelation) != AExclues.end();
}

// Merges a set of numbers into a list. AResultat must be in ascending order on entry, as
// std::set_union requires of both its inputs, and it stays so without duplicates: {3, 7} with {5,
// 7} gives {3, 5, 7}. This is what lets callers call it in a loop.
void UnionCdr(std::vector<uint32_t>& AResultat, const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> LEnsemble;
  LEnsemble.reserve(size_t(AEnsemble.Count()));
  for (uint32_t n : AEnsemble) LEnsemble.push_back(n);
  std::vector<uint32_t> r;
  r.reserve(AResultat.size() + LEnsemble.size());
  std::set_union(AResultat.begin(), AResultat.end(), LEnsemble.begin(), LEnsemble.end(), std::back_inserter(r));
  // The union was written to a separate list because std::set_union may not write over its own
  // inputs.
  AResultat.swap(r);
}

}  // namespace

// Only stores the tables and the other query objects; no table is read until a query is made.
TRequetesCoursDeRessource::TRequetesCoursDeRessource(
    TXiRelationCoursRessource* ARelationsCours, TXiRelationGroupeComposante* AComposantes,
    TXiRelationCoursSubstitut* ASubstituts, TXiCours* ACours, TXiMatiere* AMatieres, TXiAlternance* AAlternances,
    TXiSalle* ASalles, TXiPartieDeClasse* AParties, TXiAnnulationCours* AAnnulations, TParametresAnnee* AAnnee,
    TParametresGrille* AGrille, TRequetesPlaces* APlaces, TRequetesRessource* ARessources,
    TRequetesCours* ARequetesCours, TRequetesAlternance* AAlternance, TRequetesDomaines* ADomaines)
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

bool TRequetesCoursDeRessource::ChercherRelationNonExclue(TGenreCdr AGenre, uint32_t ARessource, uint32_t ACours,
                                                          const TypeDomaine& ADomaine,
                                                          const std::vector<uint32_t>& AExclues,
                                                          uint32_t& ARelation) {
  // Set to 0 first, so a false result comes with no relation number. The other searches rest on
  // this. When several relations qualify, the first in the table's listing order is the one
  // returned.
  ARelation = 0;
  for (uint32_t n : FRelationsCours->ListerRelationsDuCoursEtRessource(ACours, AGenre, ARessource)) {
    // Exclusion is tested on the number alone, before the relation's record is read.
    if (EstExclueCdr(AExclues, n)) continue;
    if (!FRelationsCours->Article(n).DomaineRelation.EstDisjoint(ADomaine)) {
      ARelation = n;
      return true;
    }
  }
  return false;
}

bool TRequetesCoursDeRessource::ChercherCoursDeRessource(TGenreCdr AGenre, uint32_t ARessource, uint32_t ACours,
                                                         const TypeDomaine& ADomaine, bool AAvecFils,
                                                         const std::vector<uint32_t>& AExclues) {
  // Filled by the searches but not returned: here only the existence of a relation counts.
  uint32_t LRelation;
  // The course itself is searched for ARessource alone. Linked resources are tried on its sons
  // only, and only when AAvecFils is set.
  if (ChercherRelationNonExclue(AGenre, ARessource, ACours, ADomaine, AExclues, LRelation)) return true;
  if (!AAvecFils) return false;
  TypeListeGenreRessourceEtNumero LLiees;
  // Links are taken with a default effective date: what a class contains, or what contains a part.
  // For the other kinds both directions are off.
  FRessources->RessourcesLiees(TypeDateEffet{}, AGenre, ARessource, AGenre == TGenreCdr::Classe,
                               AGenre == TGenreCdr::PartieDivision, false, false, LLiees);
  for (uint32_t s : FCours->ListerCoursFils(ACours))
    for (const TypeGenreRessourceEtNumero& l : LLiees)
      if (ChercherRelationNonExclue(l.Genre, l.Numero, s, ADomaine, AExclues, LRelation)) return true;
  return false;
}

bool TRequetesCoursDeRessource::ChercherCoursDeRessourceALaDate(const TypeDateEffet& ADateEffet, TGenreCdr AGenre,
                                                                uint32_t ARessource, uint32_t ACours,
                                                                const TypeDomaine& ADomaine, bool ALiensLarges,
                                                                bool AContenusClassesSeules, bool AAvecFils,
                                                                const std::vector<uint32_t>& AExclues) {
  uint32_t LRelation;
  // Same search for callers that need only the answer; the relation found is dropped.
  return ChercherCoursDeRessourceALaDate(ADateEffet, AGenre, ARessource, ACours, ADomaine, ALiensLarges,
                                         AContenusClassesSeules, AAvecFils, AExclues, LRelation);
}

bool TRequetesCoursDeRessource::ChercherCoursDeRessourceALaDate(const TypeDateEffet& ADateEffet, TGenreCdr AGenre,
                                                                uint32_t ARessource, uint32_t ACours,
                                                                const TypeDomaine& ADomaine, bool ALiensLarges,
                                                                bool AContenusClassesSeules, bool AAvecFils,
                                                                const std::vector<uint32_t>& AExclues,
                                                                uint32_t& ARelation) {
  ARelation = 0;
  // An unknown course is answered by false with ARelation at 0, not by an error.
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c) return false;
  bool LContenus, LContenants;
  // Wide links take the containers of every kind but a room. The contents are taken for a class,
  // and for the others unless AContenusClassesSeules is set: a group with that flag has its
  // containers searched but not its contents.
  if (ALiensLarges) {
    LContenants = AGenre != TGenreCdr::Salle;
    LContenus = AGenre != TGenreCdr::Salle && (AGenre == TGenreCdr::Classe || !AContenusClassesSeules);
  } else {
    // Narrow links go one way only: down from a class, up from a part. The other kinds get neither
    // contents nor containers.
    LContenus = AGenre == TGenreCdr::Classe;
    LContenants = AGenre == TGenreCdr::PartieDivision;
  }
  TypeListeGenreRessourceEtNumero LLiees;
  FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, LContenus, LContenants, false, false, LLiees);
  std::vector<uint32_t> LCours;
  // A father is replaced by its sons, so relations placed on the father itself are not looked at
  // and a father without sons gives false. Without AAvecFils, or for a course that is no father,
  // the course alone is searched.
  if (c->Parente == TypeParenteCours::CoursPere && AAvecFils)
    LCours = FCours->ListerCoursFils(ACours);
  else
    LCours.push_back(ACours);
  // Courses are the outer loop: the relation returned belongs to the first course that matches,
  // whichever linked resource matched on it.
  for (uint32_t k : LCours)
    for (const TypeGenreRessourceEtNumero& l : LLiees)
      if (ChercherRelationNonExclue(l.Genre, l.Numero, k, ADomaine, AExclues, ARelation)) return true;
  return false;
}

bool TRequetesCoursDeRessource::ChercherRelationDeRessourceLiee(
    const TypeDateEffet& ADateEffet, uint32_t& ARelation, uint32_t ACours, TGenreCdr AGenre, uint32_t ARessource,
    const TypeDomaine& ADomaine, bool AAvecContenus, bool AAvecContenants, bool AAvecGroupes,
    bool AAvecGroupeDeSallesEntier, TypeGenresRessource AGenresIgnores, const std::vector<uint32_t>& AExclues) {
  // Needed although the inner search also resets it, since that search is not reached when there
  // is no linked resource or when their kinds are all ignored.
  ARelation = 0;
  TypeListeGenreRessourceEtNumero LLiees;
  FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, AAvecContenus, AAvecContenants, AAvecGroupes,
                               AAvecGroupeDeSallesEntier, LLiees);
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    // A link of an ignored kind is dropped before its relations are searched, so it cannot make
    // the answer true.
    if (AGenresIgnores.Contient(l.Genre)) continue;
    if (ChercherRelationNonExclue(l.Genre, l.Numero, ACours, ADomaine, AExclues, ARelation)) return true;
  }
  return false;
}

bool TRequetesCoursDeRessource::EstRessourceDisponibleSurDomaine(const TypeDateEffet& ADateEffet, TGenreCdr AGenre,
                                                                 uint32_t ARessource, uint32_t ACours,
                                                                 const TypeDomaine& ADomaine, bool AFlag) {
  // A multiple room is available whatever the course already holds, so its relations are not
  // searched.
  if (AGenre == TGenreCdr::Salle && FSalles->EstSalleMultiple(ARessource)) return true;
  // Tells whether what the resource contains can also make it unavailable. It does for a class or
  // a teacher; for a group AFlag turns it off, for a part the option does, and for a room it is
  // off.
  bool LContenus = true;
  switch (AGenre) {
    case TGenreCdr::Groupe: LContenus = !AFlag; break;
    case TGenreCdr::PartieDivision: LContenus = !OptionsNebrix().LiensPossiblesDansCoursEtGroupe; break;
    case TGenreCdr::Salle: LContenus = false; break;
    default: break;
  }
  TGenreRessourceEtNumeroDynArray LLiees;
  // Containers are followed for the kinds other than a room. The extended search of links is used
  // here, not the plain one of the other methods.
  FRessources->RessourcesLieesEtendues(ADateEffet, AGenre, ARessource, LContenus, AGenre != TGenreCdr::Salle, false,
                                       false, LLiees);
  const std::vector<uint32_t> LAucune;
  uint32_t LRelation;
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    // A linked resource that is multiple does not block, even when it is on the course during
    // ADomaine.
    if (FRessources->EstRessourceMultiple(l.Genre, l.Numero)) continue;
    // One linked resource already on the course in a week of ADomaine is enough to make the
    // resource unavailable. No relation is excluded from this search.
    if (ChercherRelationNonExclue(l.Genre, l.Numero, ACours, ADomaine, LAucune, LRelation)) return false;
  }
  return true;
}

// --- Course sets and counts.

void TRequetesCoursDeRessource::CoursDesRessourcesLiees(const TypeDateEffet& ADateEffet, TGenreCdr AGenre,
                                                        uint32_t ARessource, const TypeDomaine& ADomaine,
                                                        TypeStatutsCours AStatuts, TypeParentesCours AParentesExclues,
                                                        bool ASansContenants, bool ASansContenus,
                                                        std::vector<uint32_t>& ACours) {
  // Emptied first because the loop merges into it; an empty list is also a valid sorted start for
  // UnionCdr.
  ACours.clear();
  TypeListeGenreRessourceEtNumero LLiees;
  // The two flags forbid a direction while the search of links expects permissions, hence the
  // negations.
  FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, !ASansContenus, !ASansContenants, false, false,
                               LLiees);
  TypeEnsembleCardinal LCours;
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    FRelationsCours->EnsembleCoursDeRessource(l.Genre, l.Numero, false, AParentesExclues, ADomaine, AStatuts, LCours);
    // A course shared by two linked resources is kept once, and the final list is in ascending
    // order.
    UnionCdr(ACours, LCours);
  }
}

int32_t TRequetesCoursDeRessource::NombreMaxCoursParSemaine(TGenreCdr AGenre, uint32_t ARessource, uint32_t ACours,
                                                            const TypeDomaine& ADomaine, bool AAvecLiees) {
  // With no week there is nothing to count, and the relations are not read.
  if (ADomaine.EstVide()) return 0;
  TTableauParSemaine<int32_t> LComptes;
  for (uint32_t n : FRelationsCours->ListerRelationsDuCoursDeGenre(ACours, AGenre)) {
    const TypeRelationCoursRessource& x = FRelationsCours->Article(n);
    // Only the weeks common to the relation and ADomaine count. The empty case is left before the
    // search of a link, which is then spared.
    const TypeDomaine W = x.DomaineRelation * ADomaine;
    if (W.EstVide()) continue;
    // A relation counts when it is that of ARessource or, with AAvecLiees, of a resource of the
    // same kind directly linked to it.
    if (x.NumeroRessource != ARessource &&
        !(AAvecLiees &&
          FRessources->EstRessourceLieeDirectement(TypeDateEffet{}, AGenre, x.NumeroRessource, ARessource)))
      continue;
    // Weeks are numbered from 1 and the counters from 0. Two relations on weeks {1, 2} and {2, 3}
    // give the counts 1, 2, 1.
    for (int32_t s : W.ToDynArray()) ++LComptes.Elements[size_t(s - 1)];
  }
  // The result is the busiest week, not a total: 2 in that example.
  return *std::max_element(LComptes.Elements.begin(), LComptes.Elements.end());
}

void TRequetesCoursDeRessource::ClassesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                               std::vector<uint32_t>& AClasses) {
  FRequetesCours->ClassesDeCours(ACours, ADomaine, AClasses);
}

void TRequetesCoursDeRessource::RessourcesParGenreDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                          MappingCardinalListeCardinal& AMapping) {
  // Reset before the course is checked, so an unknown course gives an emptied mapping and nothing
  // left from the caller's earlier use.
  AMapping.Init(false);
  if (!FCours->ArticleExiste(ACours)) return;
  TypeEnsembleCardinal LRessources;
  // The ordinal of the kind is the mapping's key, here and in MemesRessourcesQue, so both must run
  // over the same range.
  for (int32_t g = 0; g < KNombreGenresRessource; ++g) {
    FRelationsCours->EnsembleRessourcesDuCours(ACours, TGenreCdr(g), ADomaine, LRessources);
    // A kind without resources on these weeks gets no entry, not an empty list.
    if (LRessources.Count() == 0) continue;
    TypeListeCardinal LListe;
    for (uint32_t r : LRessources) LListe.Append(r);
    AMapping.SetValue(uint32_t(g), LListe);
  }
}

bool TRequetesCoursDeRessource::MemesRessourcesQue(uint32_t ACours, const MappingCardinalListeCardinal& AMapping,
                                                   const TypeDomaine& ADomaine) {
  MappingCardinalListeCardinal LDuCours;
  RessourcesParGenreDuCours(ACours, ADomaine, LDuCours);
  // The kinds are compared one by one through their whole lists, so one resource added or missing
  // in a single kind gives false. Only the course's side is limited to ADomaine; AMapping is taken
  // as it stands.
  for (int32_t g = 0; g < KNombreGenresRessource; ++g)
    if (!(AMapping.GetValue(uint32_t(g)) == LDuCours.GetValue(uint32_t(g)))) return false;
  return true;
}

// --- Subjects, weightings and alternations.

void TRequetesCoursDeRessource::ValeursDeCours(TypeValeurCours AValeur, const TypeDateEffet& ADateEffet,
                                               uint32_t ACours, TGenreCdr AGenre, uint32_t ARessource,
                                               bool AAvecCours, const TypeDomaine& ADomaine,
                                               std::vector<uint32_t>& AListe) {
  TypeCours c;
  // The course decides which of three ways is followed: a father gathers from its sons, a son
  // gives its own value, and an ordinary course looks first at its teachers' relations. Values are
  // appended to AListe, which is not emptied here.
  FCours->LireExistant(ACours, c);
  // V reads the value chosen by AValeur from a course, while v below reads it from a relation.
  auto V = [&](const TypeCours& k) {
    switch (AValeur) {
      case TypeValeurCours::Matiere: return k.NumeroMatiere;
      case TypeValeurCours::Ponderation: return k.NumeroPonderation;
      case TypeValeurCours::Alternance: return k.NumeroAlternance;
    }
    // The cast is needed because the return type of this lambda is deduced, and its returns must
    // agree on one type.
    return uint32_t(0);
  };
  // The relation's own value, 0 when it has none.
  auto v = [&](const TypeRelationCoursRessource& x) -> uint32_t {
    switch (AValeur) {
      // The empty subject has a number of its own, as has the empty alternation below. Both are
      // turned into 0 so that the caller has a single test for no value.
      case TypeValeurCours::Matiere: return x.NumeroMatiere != FMatieres->NumeroMatiereVide() ? x.NumeroMatiere : 0;
      case TypeValeurCours::Ponderation: return x.NumeroPonderation;
      case TypeValeurCours::Alternance:
        return x.NumeroAlternance != FAlternances->GetNumeroStd(OCA_Vide) ? x.NumeroAlternance : 0;
    }
    return 0;
  };
  if (c.Parente == TypeParenteCours::CoursPere) {
    // The sons are asked without their father's value; otherwise it would be appended once per son
    // concerned. It is added once after them when AAvecCours is set, even if no son concerned the
    // resource: two sons concerned give three values.
    for (uint32_t s : FCours->ListerCoursFils(ACours))
      ValeursDeCours(AValeur, ADateEffet, s, AGenre, ARessource, false, ADomaine, AListe);
    if (AAvecCours) AListe.push_back(V(c));
    return;
  }
  uint32_t LRelation;
  // Contents and containers of the resource are searched, but not groups. A resource with no
  // relation on these weeks appends nothing, not even the course's value.
  if (!ChercherRelationDeRessourceLiee(ADateEffet, LRelation, ACours, AGenre, ARessource, ADomaine, true, true, false,
                                       false, TypeGenresRessource(), {}))
    return;
  // For a son the relations' own values are not consulted: its own value is used, followed by that
  // of its father on demand.
  if (c.Parente == TypeParenteCours::CoursFils) {
    AListe.push_back(V(c));
    if (AAvecCours) {
      TypeCours LPere;
      FCours->LireExistant(c.NumeroCoursPere, LPere);
      AListe.push_back(V(LPere));
    }
    return;
  }
  // The list may already hold values from the caller, so whether this course added something is
  // judged by size and not by emptiness.
  const size_t LAvant = AListe.size();
  // A room does not look at the teachers' relations and so falls through to the course's value.
  if (AGenre != TGenreCdr::Salle) {
    const TGenreCdr LGenre = TGenreCdr::Professeur;
    const std::vector<uint32_t> LRelations =
        AGenre == TGenreCdr::Professeur
            ? FRelationsCours->ListerRelationsDuCoursEtRessourceSurDomaine(ACours, LGenre, ARessource, ADomaine)
            : FRelationsCours->ListerRelationsDuCoursDeGenreSurDomaine(ACours, LGenre, ADomaine);
    for (uint32_t n : LRelations)
      if (const uint32_t w = v(FRelationsCours->Article(n)); w != 0) AListe.push_back(w);
  }
  // The course's value stands in when no relation gave one. With two teachers, one with subject 12
  // and one with none, the list receives 12 alone; the course's subject joins it only if
  // AAvecCours is set.
  if (AAvecCours || AListe.size() == LAvant) AListe.push_back(V(c));
}

uint32_t TRequetesCoursDeRessource::ValeurDeCours(TypeValeurCours AValeur, const TypeDateEffet& ADateEffet,
                                                  uint32_t ACours, TGenreCdr AGenre, uint32_t ARessource,
                                                  const TypeDomaine& ADomaine) {
  TypeCours c;
  FCours->LireExistant(ACours, c);
  // Two of the three values are tested; the last branch therefore serves for the alternation.
  const uint32_t LDuCours = AValeur == TypeValeurCours::Matiere       ? c.NumeroMatiere
                            : AValeur == TypeValeurCours::Ponderation ? c.NumeroPonderation
                                                                      : c.NumeroAlternance;
  // For kinds other than a teacher the answer is the course's own value if the resource is on the
  // course, 0 if not. The particular values of the teachers' relations are not used.
  if (AGenre != TGenreCdr::Professeur) {
    // What a part contains is searched for the subject only; for a weighting or an alternation a
    // part is followed upwards alone.
    const bool LContenus = AGenre == TGenreCdr::Classe ||
                           (AValeur == TypeValeurCours::Matiere && AGenre == TGenreCdr::PartieDivision);
    uint32_t LRelation;
    return ChercherRelationDeRessourceLiee(ADateEffet, LRelation, ACours, AGenre, ARessource, ADomaine, LContenus,
                                           AGenre == TGenreCdr::PartieDivision, false, false, TypeGenresRessource(),
                                           {})
               ? LDuCours
               : 0;
  }
  std::vector<uint32_t> LValeurs;
  // For a subject the effective date is replaced by the one that ignores dates. The other two
  // values keep the caller's date.
  ValeursDeCours(AValeur, AValeur == TypeValeurCours::Matiere ? TypeDateEffet::MakeIgnore() : ADateEffet, ACours,
                 AGenre, ARessource, false, ADomaine, LValeurs);
  // Sorting brings equal values together so that unique can remove the repeats; what counts below
  // is the number of distinct values.
  std::sort(LValeurs.begin(), LValeurs.end());
  LValeurs.erase(std::unique(LValeurs.begin(), LValeurs.end()), LValeurs.end());
  if (LValeurs.empty()) return 0;
  // One distinct value is returned as it is, while several cannot be told in one number and give
  // way to the course's: {5, 5} gives 5, {5, 8} gives the value of the course.
  return LValeurs.size() == 1 ? LValeurs.front() : LDuCours;
}

void TRequetesCoursDeRessource::MatieresDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                                             TGenreCdr AGenre, uint32_t ARessource, bool AAvecCours,
                                                             const TypeDomaine& ADomaine,
                                                             std::vector<uint32_t>& AListe) {
  // Values are appended after those already in AListe, repeats included; a caller that wants a
  // fresh list empties it first. The same holds for the weightings and alternations.
  ValeursDeCours(TypeValeurCours::Matiere, ADateEffet, ACours, AGenre, ARessource, AAvecCours, ADomaine, AListe);
}

uint32_t TRequetesCoursDeRessource::MatiereDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                                                TGenreCdr AGenre, uint32_t ARessource,
                                                                const TypeDomaine& ADomaine) {
  // 0 means that the resource is not on the course in these weeks, or that the value stored is
  // itself 0. The two singular methods below answer alike.
  return ValeurDeCours(TypeValeurCours::Matiere, ADateEffet, ACours, AGenre, ARessource, ADomaine);
}

void TRequetesCoursDeRessource::PonderationsDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                                                 TGenreCdr AGenre, uint32_t ARessource,
                                                                 bool AAvecCours, const TypeDomaine& ADomaine,
                                                                 std::vector<uint32_t>& AListe) {
  ValeursDeCours(TypeValeurCours::Ponderation, ADateEffet, ACours, AGenre, ARessource, AAvecCours, ADomaine, AListe);
}

uint32_t TRequetesCoursDeRessource::PonderationDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                                                    TGenreCdr AGenre, uint32_t ARessource,
                                                                    const TypeDomaine& ADomaine) {
  return ValeurDeCours(TypeValeurCours::Ponderation, ADateEffet, ACours, AGenre, ARessource, ADomaine);
}

void TRequetesCoursDeRessource::AlternancesDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                                                TGenreCdr AGenre, uint32_t ARessource,
                                                                bool AAvecCours, const TypeDomaine& ADomaine,
                                                                std::vector<uint32_t>& AListe) {
  ValeursDeCours(TypeValeurCours::Alternance, ADateEffet, ACours, AGenre, ARessource, AAvecCours, ADomaine, AListe);
}

uint32_t TRequetesCoursDeRessource::AlternanceDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                                                   TGenreCdr AGenre, uint32_t ARessource,
                                                                   const TypeDomaine& ADomaine) {
  return ValeurDeCours(TypeValeurCours::Alternance, ADateEffet, ACours, AGenre, ARessource, ADomaine);
}

// --- Resources of a course for a resource, occupation.

void TRequetesCoursDeRessource::RessourcesDuCoursPourRessource(
    const TypeDateEffet& ADateEffet, TGenreCdr AGenreCible, bool AAvecComposantes, uint32_t ACours, TGenreCdr AGenre,
    uint32_t ARessource, bool AAvecContenus, bool AAvecContenants, bool AAvecGroupes, bool AAvecGroupeDeSallesEntier,
    const TypeDomaine& ADomaine, bool AGarder, TypeEnsemblesRessources& AEnsembles) {
  // With AGarder the sets of earlier calls are kept and added to, which lets a caller gather over
  // several courses.
  if (!AGarder) ViderEnsemblesParGenreRessource(AEnsembles);
  TypeListeGenreRessourceEtNumero LLiees;
  FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, AAvecContenus, AAvecContenants, AAvecGroupes,
                               AAvecGroupeDeSallesEntier, LLiees);
  TypeEnsembleCardinal LRessources;
  // Adds to the result the resources of one kind that the course has during W. LRessources is a
  // work set shared by the calls.
  auto Joindre = [&](TGenreCdr AGenreJoint, const TypeDomaine& W) {
    FRelationsCours->EnsembleRessourcesDuCours(ACours, AGenreJoint, W, LRessources);
    AEnsembles[AGenreJoint].Add(LRessources);
  };
  // Adds the members of the groups gathered so far to the result, or takes them out of it. Members
  // are filed under their own kind.
  auto Composantes = [&](bool AAjouter) {
    // A copy is walked, so the additions and removals below cannot disturb the loop, even for a
    // member that would be a group.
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
    TypeDomaine W;
    // W is the part of ADomaine during which this linked resource is on the course. Resources
    // present only in other weeks are thus not taken as being with it.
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
      case TGenreCdr::Classe:
      case TGenreCdr::PartieDivision:
        // Groups are gathered even when classes or parts are wanted, because their members are
        // needed next. The caller finds the three kinds filled, whichever of the two was asked
        // for.
        Joindre(TGenreCdr::Groupe, W);
        Joindre(TGenreCdr::Classe, W);
        Joindre(TGenreCdr::PartieDivision, W);
        // Must follow the three joins. With AAvecComposantes the members of the groups are added;
        // without it they are removed, even a class that is also on the course by a relation of
        // its own. Groups kept by AGarder take part too.
        Composantes(AAvecComposantes);
        break;
    }
  }
}

TypeDuree TRequetesCoursDeRessource::DureeOccupationCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                                          TGenreCdr AGenre, uint32_t ARessource, TypeDuree ADuree,
                                                          const TypeDomaine& ADomaine, const TypeDomaine& ALimite,
                                                          int64_t AAlternance) {
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c) return TypeDuree(0.0);
  // The record is copied, so what is read from it below does not depend on the table staying
  // unchanged through the calls in between.
  const TypeCours LCours = *c;
  uint32_t A;
  // A number from 0 up imposes the alternation; a negative one asks for it to be found. The signed
  // 64-bit type leaves room for every 32-bit number beside that signal. Groups and rooms take the
  // course's alternation, the other kinds the one that applies to them over all the weeks.
  if (AAlternance >= 0)
    A = uint32_t(AAlternance);
  else if (AGenre == TGenreCdr::Groupe || AGenre == TGenreCdr::Salle)
    A = LCours.NumeroAlternance;
  else
    A = AlternanceDeCoursPourRessource(ADateEffet, ACours, AGenre, ARessource, ToutesSemainesCdr());
  TypeDomaine W;
  FRelationsCours->DomaineRessourceDansCours(AGenre, ARessource, W, ADomaine, ACours);
  // Only the weeks of the resource that lie in both ADomaine and ALimite are counted as occupied;
  // ADomaine alone is the base of the average.
  W = W * ADomaine * ALimite;
  const TypeAlternance* LAlternance = FAlternances->TrouverArticle(A);
  // n comes from the alternation and is 0 when that is not found. The others are weights of weeks:
  // h for the course, p for the occupied weeks, l for ADomaine.
  int64_t n = LAlternance ? LAlternance->Numerateur : 0, h = 0, p = 0, l = 0;
  if (n > 0) {
    h = FAlternance->NumerateurAlternanceHebdomadaire(LCours.DomaineCours, LCours.NumeroCalendrier);
    p = FAlternance->NumerateurAlternanceHebdomadaire(W, LCours.NumeroCalendrier);
    l = FAlternance->NumerateurAlternanceHebdomadaire(ADomaine, LCours.NumeroCalendrier);
  }
  // When the resource's weeks weigh as much as the course's, the ratio of p to h is 1 and both are
  // reduced to it, which leaves the duration times n over l.
  if (n > 0 && l > 0 && h == p) {
    h = p = 1;
  } else if (n == 0 || h == 0 || p == 0 || l == 0) {
    // If one of the four is 0, all are replaced by counts of weeks. They must change together, as
    // a ratio between an alternation's numerator and a count of weeks would have no meaning.
    n = FRequetesCours->NombreSemainesCours(LCours, ToutesSemainesCdr());
    h = FDomaines->NombreSemainesNonChomees(LCours.DomaineCours);
    p = FDomaines->NombreSemainesNonChomees(W);
    l = FDomaines->NombreSemainesNonChomees(ADomaine);
  }
  // h and l are the divisors; when there is no week to divide by, the occupation is 0.
  if (h == 0 || l == 0) return TypeDuree(0.0);
  const double d = static_cast<double>(ADuree);
  // Computed in floating point, since whole numbers would lose the fractions. A duration of 2 with
  // n = 10, h = 20, p = 10 and l = 20 gives 2 × 10 / 20 = 1, then 1 × 10 / 20 = 0.5.
  return TypeDuree(((d * double(n)) / double(h)) * double(p) / double(l));
}

// --- Courses on a date.

bool TRequetesCoursDeRessource::EstSupplanteParHistorique(uint32_t ACours, int32_t ASemaine) {
  // First way for a course to be supplanted: a cancellation with the historical cause that covers
  // this week. Cancellations with another cause do not count here.
  for (uint32_t n : FAnnulations->ListerAnnulationsDuCours(ACours)) {
    const TypeAnnulationCours& a = FAnnulations->Article(n);
    if (a.GenreCauseAnnulation == cacHistorique && a.DomaineAnnulation.Contient(ASemaine)) return true;
  }
  // Second way: a substitute in force this week whose own status is historical. A relation to a
  // substitute that is not found is passed over.
  for (uint32_t n : FSubstituts->ListerRelationsDuCoursNormal(ACours)) {
    const TypeRelationCoursSubstitut& s = FSubstituts->Article(n);
    if (!s.Domaine.Contient(ASemaine)) continue;
    const TypeCours* k = FCours->TrouverArticle(s.NumeroCoursSubstitut);
    if (k && k->StatutCours == TypeStatutCours::EnseignementHistorique) return true;
  }
  return false;
}

void TRequetesCoursDeRessource::CoursActifsDeRessource(TGenreCdr AGenre, uint32_t ARessource,
                                                       TypeStatutsCours AStatuts, TDateTime ADate,
                                                       TypeParentesCours AParentesExclues,
                                                       std::vector<uint32_t>& ACours) {
  ACours.clear();
  int32_t w = 0;
  bool LValide = false;
  // The date is turned into its week through its first place in the grid. A date that has no valid
  // place leaves the list empty.
  FPlaces->DecomposerPlaceAbsolue(FPlaces->PremierePlaceAbsolueDeDate(ADate), w, LValide);
  if (!LValide) return;
  TypeDomaine LSemaine;
  // A set of this one week, so that the relations are searched for the week of the date and not
  // for the whole year.
  LSemaine.AjouterSemaine(w);
  TypeEnsembleCardinal LCandidats;
  FRelationsCours->EnsembleCoursDeRessource(AGenre, ARessource, false, AParentesExclues, LSemaine, AStatuts,
                                            LCandidats);
  // The whole part of the date is the day and the fraction the time: 45000.75 gives 45000. Callers
  // may thus pass a moment of the day.
  const double LJour = std::floor(ADate.Valeur);
  for (uint32_t k : LCandidats) {
    const TypeCours& c = FCours->Article(k);
    // A normal course gives way to history in the weeks where it is supplanted. Courses of another
    // status are not put to this test.
    if (c.StatutCours == TypeStatutCours::EnseignementNormal && EstSupplanteParHistorique(k, w)) continue;
    // The weeks of the course itself are tested as well as those used to find the candidates, so a
    // course that does not take place this week is dropped.
    if (!c.DomaineCours.Contient(w)) continue;
    // The candidates are in the right week, and this keeps those of the right day. The comparison
    // is exact, so it relies on the date of a place coming without a time. Courses are added in
    // the order of the candidate set, on which the unions below depend.
    if (FPlaces->DateDePlaceEtSemaine(FCours->PlaceReelleDuCours(k), w).Valeur == LJour) ACours.push_back(k);
  }
}

void TRequetesCoursDeRessource::CoursActifsDeRessourceParmi(TGenreCdr AGenre, uint32_t ARessource,
                                                            TypeStatutsCours AStatuts, TDateTime ADate,
                                                            const TypeEnsembleCardinal& APlaces,
                                                            TypeParentesCours AParentesExclues,
                                                            std::vector<uint32_t>& ACours) {
  CoursActifsDeRessource(AGenre, ARessource, AStatuts, ADate, AParentesExclues, ACours);
  // Keeps the courses whose real place is in APlaces, the same place that served to find their
  // day. Removing in place leaves the order unchanged.
  std::erase_if(ACours, [&](uint32_t k) { return !APlaces.Contains(FCours->PlaceReelleDuCours(k)); });
}

void TRequetesCoursDeRessource::CoursDeRessourceALaDate(const TypeDateEffet& ADateEffet, TGenreCdr AGenre,
                                                        uint32_t ARessource, TypeStatutsCours AStatuts,
                                                        TDateTime ADate, TypeParentesCours AParentesExclues,
                                                        bool ASansContenants, bool ASansContenus,
                                                        std::vector<uint32_t>& ACours) {
  ACours.clear();
  TypeListeGenreRessourceEtNumero LLiees;
  // Negated as in CoursDesRessourcesLiees: the flags forbid, the search of links permits.
  FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, !ASansContenus, !ASansContenants, false, false,
                               LLiees);
  std::vector<uint32_t> LActifs;
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    // LActifs is emptied by each call, so one list serves for all the linked resources.
    CoursActifsDeRessource(l.Genre, l.Numero, AStatuts, ADate, AParentesExclues, LActifs);
    std::vector<uint32_t> r;
    // A class and its part may share a course; the union keeps it once. Both lists must be in
    // ascending order, which holds for ACours because it starts empty and only receives unions.
    std::set_union(ACours.begin(), ACours.end(), LActifs.begin(), LActifs.end(), std::back_inserter(r));
    ACours.swap(r);
  }
}

void TRequetesCoursDeRessource::CoursDeRessourceALaDateParmi(const TypeDateEffet& ADateEffet, TGenreCdr AGenre,
                                                             uint32_t ARessource, TypeStatutsCours AStatuts,
                                                             TDateTime ADate, const TypeEnsembleCardinal& APlaces,
                                                             TypeParentesCours AParentesExclues,
                                                             std::vector<uint32_t>& ACours) {
  ACours.clear();
  TypeListeGenreRessourceEtNumero LLiees;
  // Contents and containers are both followed here, with no flag to leave one out as in
  // CoursDeRessourceALaDate.
  FRessources->RessourcesLiees(ADateEffet, AGenre, ARessource, true, true, false, false, LLiees);
  std::vector<uint32_t> LActifs;
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    // Places are filtered for each linked resource before the union, so the merged list holds only
    // courses in APlaces.
    CoursActifsDeRessourceParmi(l.Genre, l.Numero, AStatuts, ADate, APlaces, AParentesExclues, LActifs);
    std::vector<uint32_t> r;
    std::set_union(ACours.begin(), ACours.end(), LActifs.begin(), LActifs.end(), std::back_inserter(r));
    ACours.swap(r);
  }
}

}  // namespace tessaron
