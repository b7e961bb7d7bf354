// The resources linked to a resource and the weeks in which two resources
// share pupils.
#include "school/queries/timetable/RequetesRessource.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/queries/core/ListesEnPlace.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/structure/RequetesGroupe.h"

namespace tessaron {

namespace {

using TGenre = TypeGenreRessource;

constexpr uint32_t KToutesSallesDuGroupe =
    CRelationsSallesSimples | CRelationsSallesMultiples | CRelationsSousGroupes;

// The two kinds whose pupil memberships are read directly; a group is reached through its
// components.
bool EstClasseOuPartie(TGenre AGenre) {
  return AGenre == TGenre::Classe || AGenre == TGenre::PartieDivision;
}

void AjouterRessource(TypeListeGenreRessourceEtNumero& AListe, TGenre AGenre, uint32_t ANumero) {
  AListe.Append(CreerGenreRessourceEtNumero(AGenre, ANumero));
}

// Per pupil, the weeks in which one of its memberships meets the window of
// the week; sorted by pupil, each pupil once.
using TSemainesParEleve = std::vector<std::pair<uint32_t, uint64_t>>;

}  // namespace

TRequetesRessource::TRequetesRessource(TXiProfesseur* AProfesseurs, TXiGroupe* AGroupes,
                                       TXiClasse* AClasses, TXiPartieDeClasse* AParties,
                                       TXiSalle* ASalles, TXiRelationGroupeComposante* AComposantes,
                                       TXiRelationPartiesDeClasse* ARelationsParties,
                                       TXiRelationSalles* ARelationsSalles,
                                       TXiRelationRessourceEleve* AAppartenances,
                                       TRequetesDomaines* ADomaines, TRequetesGroupe* AGroupe,
                                       TRequetesEleve* AEleve, TRequetesPlaces* APlaces,
                                       TParametresAnnee* AAnnee, TParametresGrille* AGrille)
    : FProfesseurs(AProfesseurs),
      FGroupes(AGroupes),
      FClasses(AClasses),
      FParties(AParties),
      FSalles(ASalles),
      FComposantes(AComposantes),
      FRelationsParties(ARelationsParties),
      FRelationsSalles(ARelationsSalles),
      FAppartenances(AAppartenances),
      FDomaines(ADomaines),
      FGroupe(AGroupe),
      FEleve(AEleve),
      FPlaces(APlaces),
      FAnnee(AAnnee),
      FGrille(AGrille) {}

// Number 0 is refused before a table is asked, and a kind outside the five below does not exist.
bool TRequetesRessource::Existe(TGenre AGenre, uint32_t ANumero) const {
  if (ANumero == 0) return false;
  switch (AGenre) {
    case TGenre::Professeur:
      return FProfesseurs->ArticleExiste(ANumero);
    case TGenre::Groupe:
      return FGroupes->ArticleExiste(ANumero);
    case TGenre::Classe:
      return FClasses->ArticleExiste(ANumero);
    case TGenre::PartieDivision:
      return FParties->ArticleExiste(ANumero);
    case TGenre::Salle:
      return FSalles->ArticleExiste(ANumero);
  }
  return false;
}

// 0 means no class, either because the part is missing or because it has none.
uint32_t TRequetesRessource::ClasseDePartie(uint32_t APartie) const {
  const TypePartieDeClasse* p = FParties->TrouverArticle(APartie);
  return p ? p->NumeroClasse : 0;
}

// The relation can be stored in either order, so both are asked.
bool TRequetesRessource::SontPartiesExplicitementLiees(uint32_t AP1, uint32_t AP2) {
  return FRelationsParties->ExisteRelation(AP1, AP2) || FRelationsParties->ExisteRelation(AP2, AP1);
}

// The callers compare the result with KSalleSeuleSansGroupe as a whole but test KSalleAvecGroupe
// and KSalleMultiple as bits.
int32_t TRequetesRessource::FlagsSalle(uint32_t ASalle) {
  return FRelationsSalles->GenreSalle(ASalle);
}

// Appends without clearing and without removing repeats. The group itself is not added; that is
// left to the caller.
void TRequetesRessource::AjouterSallesDuGroupe(uint32_t AGroupe,
                                               TypeListeGenreRessourceEtNumero& AListe) {
  // Group 0 adds nothing, so a caller can pass the result of a group search without testing it.
  if (AGroupe == 0) return;
  // ListerSallesDuGroupe(KToutesSallesDuGroupe) read in place: the members
  // in index order, a multiple room followed by its simple rooms.
  TTamponNumeros LRelations;
  TypeRelationSalles LCle;
  LCle.NumeroGroupe = AGroupe;
  // One key field is compared, the group number, so the search returns the relations of all its
  // members.
  ChercherNumerosEnPlace(*FRelationsSalles->IndexGroupe(), &LCle, 1, *LRelations);
  for (uint32_t n : *LRelations) {
    const uint32_t LMembre = FRelationsSalles->Article(n).NumeroSalle;
    AjouterRessource(AListe, TGenre::Salle, LMembre);
    if (!FRelationsSalles->Salles()->EstSalleMultiple(LMembre)) continue;
    TTamponNumeros LSous;
    // The key can be reused here because the outer relations are already copied into LRelations.
    LCle.NumeroGroupe = LMembre;
    ChercherNumerosEnPlace(*FRelationsSalles->IndexGroupe(), &LCle, 1, *LSous);
    for (uint32_t m : *LSous) {
      const uint32_t LSalle = FRelationsSalles->Article(m).NumeroSalle;
      // A multiple room at this second level is neither added nor opened. The walk thus stops at
      // two levels and cannot loop on rooms that contain each other.
      if (!FRelationsSalles->Salles()->EstSalleMultiple(LSalle))
        AjouterRessource(AListe, TGenre::Salle, LSalle);
    }
  }
}

// --- Linked resources.

void TRequetesRessource::RessourcesLiees(const TypeDateEffet& ADateEffet, TGenre AGenre,
                                         uint32_t ANumero, bool AAvecContenus, bool AAvecContenants,
                                         bool AAvecGroupes, bool AAvecGroupeDeSallesEntier,
                                         TypeListeGenreRessourceEtNumero& AListe) {
  // The list keeps the order in which each case appends and may hold repeats;
  // RessourcesLieesEtendues sorts and removes them for its own result.
  AListe.Clear();
  switch (AGenre) {
    case TGenre::Professeur:
      AjouterRessource(AListe, AGenre, ANumero);
      return;
    case TGenre::Groupe:
      AjouterRessource(AListe, AGenre, ANumero);
      // Components are added one level deep with the kind stored in the relation, so a group
      // inside the group appears as a group. The flags for containers and groups have no effect
      // here.
      if (AAvecContenus) {
        TTamponNumeros LRelations;
        RelationsDuGroupeEnPlace(*FComposantes, ANumero, *LRelations);
        for (uint32_t n : *LRelations) {
          const TypeRelationGroupeComposante& c = FComposantes->Article(n);
          AListe.Append(CreerGenreRessourceEtNumero(c.GenreComposante, c.NumeroComposante));
        }
      }
      return;
    case TGenre::Classe: {
      AjouterRessource(AListe, AGenre, ANumero);
      // The class comes first, then its groups, then its parts.
      if (AAvecGroupes) {
        TTamponNumeros LGroupes;
        FGroupe->GroupesDeClasse(ANumero, *LGroupes);
        for (uint32_t g : *LGroupes) AjouterRessource(AListe, TGenre::Groupe, g);
      }
      if (AAvecContenus) {
        TTamponNumeros LParties;
        FParties->ListerPartiesDeClasse(ANumero, *LParties);
        for (uint32_t p : *LParties) AjouterRessource(AListe, TGenre::PartieDivision, p);
      }
      return;
    }
    case TGenre::PartieDivision: {
      // Unlike the other kinds, the part stands after its groups and its class, not at the head of
      // the list.
      if (AAvecGroupes) {
        TTamponNumeros LGroupes;
        AjouterGroupesDeComposante(*FComposantes, TGenre::PartieDivision, ANumero, *LGroupes);
        for (uint32_t g : *LGroupes) AjouterRessource(AListe, TGenre::Groupe, g);
      }
      if (AAvecContenants) AjouterRessource(AListe, TGenre::Classe, ClasseDePartie(ANumero));
      AjouterRessource(AListe, AGenre, ANumero);
      if (AAvecContenus) {
        TypeEnsembleCardinal LLiees;
        PartiesLiees(ADateEffet, ANumero, LLiees);
        // The part itself already stands in the list.
        for (uint32_t p : LLiees)
          if (p != ANumero) AjouterRessource(AListe, TGenre::PartieDivision, p);
      }
      return;
    }
    case TGenre::Salle: {
      const int32_t f = FlagsSalle(ANumero);
      // An equality and not a bit test: a room alone is its own full answer, whatever the flags
      // ask.
      if (f == KSalleSeuleSansGroupe) {
        AjouterRessource(AListe, AGenre, ANumero);
        return;
      }
      // Starts again from the root, so the answer is the same tree for any of its rooms. This flag
      // takes precedence over the container and content flags.
      if (AAvecGroupeDeSallesEntier) {
        const uint32_t LRacine = FRelationsSalles->SalleRacine(ANumero);
        AjouterRessource(AListe, AGenre, LRacine);
        AjouterSallesDuGroupe(LRacine, AListe);
        return;
      }
      // The containing group goes in before the room or its siblings.
      if (AAvecContenants && (f & KSalleAvecGroupe))
        AjouterRessource(AListe, AGenre, FRelationsSalles->ChercherGroupeDeSalle(ANumero));
      // Take room 5, simple, in group 9. With contents and containers the list is 9 and then the
      // rooms of 9, among which 5 comes by itself. With contents only it is 5 alone, a simple room
      // having no content. A multiple room is followed by its own rooms in both cases.
      if (AAvecContenus && (AAvecContenants || (f & KSalleMultiple))) {
        if (f & KSalleMultiple) {
          AjouterRessource(AListe, AGenre, ANumero);
          AjouterSallesDuGroupe(ANumero, AListe);
        } else {
          AjouterSallesDuGroupe(FRelationsSalles->ChercherGroupeDeSalle(ANumero), AListe);
        }
      } else {
        AjouterRessource(AListe, AGenre, ANumero);
      }
      return;
    }
  }
}

// Adds a second level for a group asked with its contents; for another request it is
// RessourcesLiees, sorted and without repeats.
void TRequetesRessource::RessourcesLieesEtendues(const TypeDateEffet& ADateEffet, TGenre AGenre,
                                                 uint32_t ANumero, bool AAvecContenus,
                                                 bool AAvecContenants, bool AAvecGroupes,
                                                 bool AAvecGroupeDeSallesEntier,
                                                 TGenreRessourceEtNumeroDynArray& AResultat) {
  TypeListeGenreRessourceEtNumero LListe;
  RessourcesLiees(ADateEffet, AGenre, ANumero, AAvecContenus, AAvecContenants, AAvecGroupes,
                  AAvecGroupeDeSallesEntier, LListe);
  AResultat.clear();
  for (const TypeGenreRessourceEtNumero& r : LListe) AResultat.push_back(r);
  // Each component is expanded with its containers, whatever the caller asked. For a group holding
  // part P, the first pass gives the group and P; the second adds the class of P, the parts linked
  // to P and, with AAvecGroupes, its groups.
  if (AGenre == TGenre::Groupe && AAvecContenus) {
    const TypeGenreRessourceEtNumero LSoi = CreerGenreRessourceEtNumero(AGenre, ANumero);
    TypeListeGenreRessourceEtNumero LSous;
    for (const TypeGenreRessourceEtNumero& r : LListe) {
      // The group heads its own list and would be expanded a second time.
      if (r == LSoi) continue;
      RessourcesLiees(ADateEffet, r.Genre, r.Numero, AAvecContenus, true, AAvecGroupes, false,
                      LSous);
      for (const TypeGenreRessourceEtNumero& s : LSous) AResultat.push_back(s);
    }
  }
  // The same resource often comes from several components; the sort puts the copies side by side,
  // which unique needs.
  std::sort(AResultat.begin(), AResultat.end());
  AResultat.erase(std::unique(AResultat.begin(), AResultat.end()), AResultat.end());
}

// Contents are asked for a class, groups for a class or a part, and containers for neither, so a
// part's set does not name its class.
void TRequetesRessource::EnsemblesRessourcesLiees(TGenre AGenre, uint32_t ANumero,
                                                  TypeEnsemblesRessources& AEnsembles) {
  ViderEnsemblesParGenreRessource(AEnsembles);
  TypeListeGenreRessourceEtNumero LListe;
  RessourcesLiees(TypeDateEffet{}, AGenre, ANumero, AGenre == TGenre::Classe, false,
                  EstClasseOuPartie(AGenre), false, LListe);
  for (const TypeGenreRessourceEtNumero& r : LListe) AEnsembles[r.Genre].Add(r.Numero);
  // A group may hold just a part of the class. Such groups are added to those found above, and the
  // set absorbs one found both ways.
  if (AGenre == TGenre::Classe)
    for (uint32_t p : FParties->ListerPartiesDeClasse(ANumero))
      for (uint32_t g : FComposantes->ListerGroupesDeComposante(TGenre::PartieDivision, p))
        AEnsembles[TGenre::Groupe].Add(g);
}

// The answer does not depend on the order of the two resources: each mixed pair is tested in both
// directions. The date of effect matters only between two parts.
bool TRequetesRessource::SontRessourcesLiees(const TypeDateEffet& ADateEffet, TGenre AGenreA,
                                             uint32_t AA, TGenre AGenreB, uint32_t AB) {
  if (GenresDeNaturesDifferentes(AGenreA, AGenreB)) return false;
  // Must stay before the group test, which refuses two groups: a group is linked to itself but not
  // to another one.
  if (AGenreA == AGenreB && AA == AB) return true;
  if (AGenreA == TGenre::Groupe || AGenreB == TGenre::Groupe) {
    if (AGenreA == AGenreB) return false;
    const bool LGroupeA = AGenreA == TGenre::Groupe;
    const uint32_t LGroupe = LGroupeA ? AA : AB;
    // One index search, nothing allocated: the course mask asks this for
    // every resource of a course when a group is replaced.
    return LGroupeA ? FComposantes->EstComposanteDuGroupe(LGroupe, AGenreB, AB)
                    : FComposantes->EstComposanteDuGroupe(LGroupe, AGenreA, AA);
  }
  if (AGenreA == TGenre::Classe && AGenreB == TGenre::PartieDivision)
    return ClasseDePartie(AB) == AA;
  if (AGenreA == TGenre::PartieDivision && AGenreB == TGenre::Classe)
    return ClasseDePartie(AA) == AB;
  // The stored relation is asked first, and the pupils only when there is none.
  if (AGenreA == TGenre::PartieDivision && AGenreB == TGenre::PartieDivision)
    return SontPartiesExplicitementLiees(AA, AB) || FEleve->SontPartiesLiees(ADateEffet, AA, AB);
  if (AGenreA == TGenre::Salle && AGenreB == TGenre::Salle)
    return FRelationsSalles->EstDansGroupe(AA, AB) || FRelationsSalles->EstDansGroupe(AB, AA);
  return false;
}

// For rooms the question has a direction: AB must be the group of AA or the root above it.
// Swapping the two changes the answer, unlike in SontRessourcesLiees.
bool TRequetesRessource::EstRessourceLieeDirectement(const TypeDateEffet& ADateEffet, TGenre AGenre,
                                                     uint32_t AA, uint32_t AB) {
  switch (AGenre) {
    case TGenre::PartieDivision:
      return SontPartiesExplicitementLiees(AA, AB) || FEleve->SontPartiesLiees(ADateEffet, AA, AB);
    case TGenre::Salle:
      // The test against 0 keeps a search that found no group from matching an empty AB.
      return AB != 0 && (FRelationsSalles->ChercherGroupeDeSalle(AA) == AB ||
                         FRelationsSalles->ChercherGroupeRacine(AA) == AB);
    default:
      return false;
  }
}

// Joins two sources: the stored relations of the part, then the parts of its class that the pupil
// query links to it at the date. The result can hold APartie itself, so a caller that does not
// want it must leave it out.
void TRequetesRessource::PartiesLiees(const TypeDateEffet& ADateEffet, uint32_t APartie,
                                      TypeEnsembleCardinal& AParties) {
  AParties.Clear();
  for (uint32_t p : FRelationsParties->ListerPartiesLiees(APartie)) AParties.Add(p);
  const uint32_t LClasse = ClasseDePartie(APartie);
  // Without a class there are no sister parts to compare, but the stored relations already added
  // are kept.
  if (LClasse == 0) return;
  TTamponNumeros LParties;
  FParties->ListerPartiesDeClasse(LClasse, *LParties);
  for (uint32_t p : *LParties)
    if (FEleve->SontPartiesLiees(ADateEffet, APartie, p)) AParties.Add(p);
}

// --- Weeks in which two resources share pupils.

void TRequetesRessource::DatesDeSemaine(int32_t ASemaine, uint32_t ARang, bool AToutJour,
                                        TDateTime& ADebut, TDateTime& AFin) const {
  // Both ends are included, so the whole week is seven days: a week starting at 100 gives 100 to
  // 106.
  if (AToutJour) {
    ADebut = FAnnee->DateDebutSemaine(ASemaine);
    AFin = TDateTime(ADebut.Valeur + 6);
  } else {
    // A single day is a window whose two ends are equal, which lets the same overlap test serve
    // both cases.
    ADebut = FPlaces->DateDeJourOuvreEtSemaine(ARang, ASemaine);
    AFin = ADebut;
  }
}

namespace {

// The memberships of a class, a class part or (through its components, each
// group once) a group, as mgTous counts them.
void AppartenancesRessource(TXiRelationRessourceEleve& AAppartenances,
                            TXiRelationGroupeComposante& AComposantes, TGenre AGenre,
                            uint32_t ANumero, std::set<uint32_t>& AGroupesVus,
                            std::vector<const TypeRelationRessourceEleve*>& AResultat) {
  // The pointers aim at the table's own articles, so the table must not change while the caller
  // holds them.
  if (EstClasseOuPartie(AGenre)) {
    for (uint32_t n : AAppartenances.ListerRelationsDeRessource(ANumero, AGenre))
      AResultat.push_back(&AAppartenances.Article(n));
    return;
  }
  // A group already seen stops the descent, which ends a cycle of nested groups. Other kinds, such
  // as teachers and rooms, add nothing.
  if (AGenre != TGenre::Groupe || !AGroupesVus.insert(ANumero).second) return;
  for (const TypeGenreRessourceEtNumero& c : AComposantes.ListeComposantesDuGroupe(ANumero))
    AppartenancesRessource(AAppartenances, AComposantes, c.Genre, c.Numero, AGroupesVus, AResultat);
}

}  // namespace

// Works in three stages: links known without looking at pupils give ADomaine at once; then the
// weeks to examine are fixed in W; last, the memberships of both sides are compared over W. With
// ATouteSemaine the result is the shared weeks, otherwise it is ADomaine or nothing.
void TRequetesRessource::DomaineLien(const TypeDateEffet& ADateEffet, TGenre AGenre1,
                                     uint32_t ANumero1, uint32_t ARang1, TGenre AGenre2,
                                     uint32_t ANumero2, uint32_t ARang2,
                                     const TypeDomaine& ADomaine, uint32_t ACalendrier,
                                     bool ATouteSemaine, TypeDomaine& AResultat) {
  (void)ADateEffet;  // pupils are asked over each week, whatever the date of effect
  // The first resource must be a class or a part for pupils to be compared at all. A first
  // resource of another kind gets ADomaine unchanged.
  if (!EstClasseOuPartie(AGenre1) || (AGenre1 == AGenre2 && ANumero1 == ANumero2)) {
    AResultat = ADomaine;
    return;
  }
  // A class with its own part, or two parts with a stored relation, count as linked in all the
  // weeks asked, even if they hold no pupil.
  if ((AGenre1 == TGenre::Classe && AGenre2 == TGenre::PartieDivision &&
       ClasseDePartie(ANumero2) == ANumero1) ||
      (AGenre1 == TGenre::PartieDivision && AGenre2 == TGenre::Classe &&
       ClasseDePartie(ANumero1) == ANumero2) ||
      (AGenre1 == TGenre::PartieDivision && AGenre2 == TGenre::PartieDivision &&
       SontPartiesExplicitementLiees(ANumero1, ANumero2))) {
    AResultat = ADomaine;
    return;
  }
  // ADomaine is still read after this line, so the caller must not pass one object for both. From
  // here on, each early return means that no link was found.
  AResultat.Vider();
  // Outside the whole-week mode only two parts are compared by pupils; a class with another class
  // or a foreign part stays empty.
  if (!ATouteSemaine && !(AGenre1 == TGenre::PartieDivision && AGenre2 == TGenre::PartieDivision))
    return;
  TypeDomaine W;
  if (ATouteSemaine)
    W = ADomaine;
  else
    FDomaines->DomainePeriodesRecouvrantes(ADomaine, ACalendrier, W);
  // Weeks outside the school year are dropped before dates are computed for them.
  W.Intersecter(FAnnee->GetDomaineAnneeScolaire());
  if (W.EstVide()) return;
  if (OptionsNebrix().UtiliseFonctionArdovalDomaineLien) {
    DomaineLienParIntervalles(AGenre1, ANumero1, ARang1, AGenre2, ANumero2, ARang2, W, ADomaine,
                              ATouteSemaine, AResultat);
    return;
  }

  // Each resource's memberships are read once; each gives the weeks of W
  // whose window it meets, gathered per pupil, and a week is shared when
  // one pupil has it on both sides.
  const uint32_t LToutJour = FGrille->GetJoursParSemaine();
  // A rank equal to the number of days in a week means the whole week: with five days, rank 5. One
  // such rank is enough to widen the windows of both resources.
  const bool LSemaineEntiere = ARang1 == LToutJour || ARang2 == LToutJour;
  const std::vector<int32_t> LSemaines = W.ToDynArray();
  // The windows are computed once per resource and then tried against each membership, instead of
  // being rebuilt for each one.
  auto SemainesParEleve = [&](TGenre AGenre, uint32_t ANumero, uint32_t ARang) {
    std::vector<std::pair<TDateTime, TDateTime>> LFenetres(LSemaines.size());
    for (size_t i = 0; i < LSemaines.size(); ++i)
      DatesDeSemaine(LSemaines[i], ARang, LSemaineEntiere, LFenetres[i].first, LFenetres[i].second);
    std::set<uint32_t> LVus;
    std::vector<const TypeRelationRessourceEleve*> LAppartenances;
    AppartenancesRessource(*FAppartenances, *FComposantes, AGenre, ANumero, LVus, LAppartenances);
    TSemainesParEleve r;
    r.reserve(LAppartenances.size());
    for (const TypeRelationRessourceEleve* a : LAppartenances) {
      // Bit w stands for week w, so weeks must stay below 64: a membership that meets weeks 3 and
      // 5 gives 8 + 32 = 40. The overlap counts both end days.
      uint64_t s = 0;
      for (size_t i = 0; i < LSemaines.size(); ++i)
        if (a->DateDebut <= LFenetres[i].second && a->DateFin >= LFenetres[i].first)
          s |= uint64_t(1) << LSemaines[i];
      if (s) r.emplace_back(a->NumeroEleve, s);
    }
    // Sorted by pupil and then by weeks. A pupil with two memberships keeps two entries side by
    // side, which the merge below puts together.
    std::sort(r.begin(), r.end());
    return r;
  };
  const TSemainesParEleve L1 = SemainesParEleve(AGenre1, ANumero1, ARang1);
  // With no pupil on the first side, the second is not read.
  if (L1.empty()) return;
  const TSemainesParEleve L2 = SemainesParEleve(AGenre2, ANumero2, ARang2);
  uint64_t LCommunes = 0;
  size_t i = 0, j = 0;
  // Walks both sorted lists together. If pupil 7 has weeks 1 and 2 (mask 6) in one entry and week
  // 3 (mask 8) in another on the first side, and weeks 2 and 3 (mask 12) on the second, then s1 is
  // 14, s2 is 12 and 12 is added.
  while (i < L1.size() && j < L2.size()) {
    // The smaller pupil number is consumed on each turn, so the loop moves on. A pupil found on
    // one side leaves the other mask at 0 and adds nothing.
    const uint32_t e = std::min(L1[i].first, L2[j].first);
    uint64_t s1 = 0, s2 = 0;
    for (; i < L1.size() && L1[i].first == e; ++i) s1 |= L1[i].second;
    for (; j < L2.size() && L2[j].first == e; ++j) s2 |= L2[j].second;
    LCommunes |= s1 & s2;
  }
  if (LCommunes == 0) return;
  // Outside the whole-week mode one shared week is enough to return all of ADomaine, although the
  // week may come from W and not from ADomaine itself.
  AResultat = ATouteSemaine ? TypeDomaine::DepuisValeur(LCommunes) : ADomaine;
}

// Reaches the shared pupils from the first resource's memberships: for each one, the same pupil's
// memberships of the second kind are searched for ANumero2. AW must already be limited to the
// school year.
void TRequetesRessource::DomaineLienParIntervalles(TGenre AGenre1, uint32_t ANumero1,
                                                   uint32_t ARang1, TGenre AGenre2,
                                                   uint32_t ANumero2, uint32_t ARang2,
                                                   const TypeDomaine& AW,
                                                   const TypeDomaine& ADomaine, bool ATouteSemaine,
                                                   TypeDomaine& AResultat) {
  struct TIntervalle {
    // Each resource has its own window, as their days can differ within a week; the week numbers
    // are what goes into the result.
    TDateTime Debut1, Fin1, Debut2, Fin2;
    int32_t PremiereSemaine, DerniereSemaine;
  };
  AResultat.Vider();
  const uint32_t LToutJour = FGrille->GetJoursParSemaine();
  std::vector<TIntervalle> LIntervalles;
  // Runs of consecutive weeks become one interval, which leaves fewer windows to test: weeks 3, 4,
  // 5 and 9 give 3 to 5 and 9 to 9. The end date is the first day of the last week plus 6.
  if (ARang1 == LToutJour || ARang2 == LToutJour) {
    const std::vector<int32_t> s = AW.ToDynArray();
    for (size_t i = 0; i < s.size();) {
      size_t k = i;
      while (k + 1 < s.size() && s[k + 1] == s[k] + 1) ++k;
      const TDateTime d = FAnnee->DateDebutSemaine(s[i]);
      const TDateTime f = TDateTime(FAnnee->DateDebutSemaine(s[k]).Valeur + 6);
      LIntervalles.push_back({d, f, d, f, s[i], s[k]});
      i = k + 1;
    }
  } else {
    // Single days cannot be joined across weeks, so each week has its own interval.
    for (int32_t w : AW.ToDynArray()) {
      const TDateTime d1 = FPlaces->DateDeJourOuvreEtSemaine(ARang1, w);
      const TDateTime d2 = FPlaces->DateDeJourOuvreEtSemaine(ARang2, w);
      LIntervalles.push_back({d1, d1, d2, d2, w, w});
    }
  }
  for (uint32_t n1 : FAppartenances->ListerRelationsDeRessource(ANumero1, AGenre1)) {
    const TypeRelationRessourceEleve& m1 = FAppartenances->Article(n1);
    // Keeps the intervals this membership meets, so the second side is tested on those alone. The
    // pointers stay valid because LIntervalles no longer grows.
    std::vector<const TIntervalle*> LRencontres;
    for (const TIntervalle& i : LIntervalles)
      if (m1.DateDebut <= i.Fin1 && m1.DateFin >= i.Debut1) LRencontres.push_back(&i);
    if (LRencontres.empty()) continue;
    for (uint32_t n2 : FAppartenances->ListerRelationsDEleveParGenre(AGenre2, m1.NumeroEleve)) {
      const TypeRelationRessourceEleve& m2 = FAppartenances->Article(n2);
      // The list holds all the pupil's memberships of that kind, including those in other
      // resources.
      if (m2.NumeroRessource != ANumero2) continue;
      for (const TIntervalle* i : LRencontres) {
        if (m2.DateDebut > i->Fin2 || m2.DateFin < i->Debut2) continue;
        // One meeting settles the answer here, whereas the whole-week mode goes on, as later
        // memberships may add more intervals.
        if (!ATouteSemaine) {
          AResultat = ADomaine;
          return;
        }
        AResultat.AjouterIntervalle(i->PremiereSemaine, i->DerniereSemaine);
      }
    }
  }
}

// --- Per-resource facts.

int32_t TRequetesRessource::NombreDOccurencesRessource(TGenre AGenre, uint32_t ANumero) {
  // A missing resource counts 0 and a kind without a stored count 1, so EstRessourceMultiple is
  // false for both.
  if (!Existe(AGenre, ANumero)) return 0;
  switch (AGenre) {
    case TGenre::Professeur:
      return FProfesseurs->Article(ANumero).NombreDOccurences;
    case TGenre::Salle:
      return FSalles->Article(ANumero).NombreDOccurences;
    default:
      return 1;
  }
}

bool TRequetesRessource::EstRessourceMultiple(TGenre AGenre, uint32_t ANumero) {
  return (AGenre == TGenre::Professeur || AGenre == TGenre::Salle) &&
         NombreDOccurencesRessource(AGenre, ANumero) > 1;
}

// The number of the kind's empty article, asked from its own table; 0 for a kind outside the five.
uint32_t TRequetesRessource::NumeroRessourceInitiale(TGenre AGenre) {
  switch (AGenre) {
    case TGenre::Professeur:
      return FProfesseurs->NumeroProfesseurVide();
    case TGenre::Groupe:
      return FGroupes->NumeroGroupeVide();
    case TGenre::Classe:
      return FClasses->NumeroClasseVide();
    case TGenre::PartieDivision:
      return FParties->NumeroPartieVide();
    case TGenre::Salle:
      return FSalles->NumeroSalleVide();
  }
  return 0;
}

// A part takes the calendar of its class and a group the one its components agree on. 0 means no
// calendar, also for teachers and rooms.
uint32_t TRequetesRessource::CalendrierDeRessource(TGenre AGenre, uint32_t ANumero) {
  if (!Existe(AGenre, ANumero)) return 0;
  switch (AGenre) {
    case TGenre::Classe:
      return FClasses->Article(ANumero).NumeroCalendrierPreferentiel;
    case TGenre::PartieDivision: {
      const TypeClasse* c = FClasses->TrouverArticle(ClasseDePartie(ANumero));
      return c ? c->NumeroCalendrierPreferentiel : 0;
    }
    case TGenre::Groupe: {
      bool LPlusieurs = false;
      const uint32_t c = CalendrierCommunDesComposantes(
          FComposantes->ListeComposantesDuGroupe(ANumero), LPlusieurs);
      // Two different calendars among the components give 0 even if one of them is more frequent;
      // the majority found by the helper is not used here.
      return LPlusieurs ? 0 : c;
    }
    default:
      return 0;
  }
}

// Returns the most frequent calendar, or 0 on a tie, and reports separately whether there were
// several. As only classes and parts are passed back to CalendrierDeRessource, the two methods
// cannot call each other without end.
uint32_t TRequetesRessource::CalendrierCommunDesComposantes(
    const std::vector<TypeGenreRessourceEtNumero>& AComposantes, bool& APlusieurs) {
  std::map<uint32_t, int32_t> LComptes;
  for (const TypeGenreRessourceEtNumero& c : AComposantes) {
    // A group among the components is not followed (groups may nest in a
    // cycle); it counts as having no calendar.
    if (!EstClasseOuPartie(c.Genre)) continue;
    const uint32_t LCalendrier = CalendrierDeRessource(c.Genre, c.Numero);
    // Components without a calendar are not counted, so they neither win nor make the others
    // disagree.
    if (LCalendrier != 0) ++LComptes[LCalendrier];
  }
  APlusieurs = LComptes.size() > 1;
  uint32_t LMeilleur = 0;
  int32_t LPremier = 0, LSecond = 0;
  // Keeps the two highest counts. Calendar 4 twice and 9 twice: 4 sets LPremier to 2, then 9 does
  // not exceed it and sets LSecond to 2, which is a tie. With 9 three times, LPremier becomes 3,
  // LSecond 2 and 9 wins.
  for (const auto& [c, n] : LComptes) {
    if (n > LPremier) {
      LSecond = LPremier;
      LPremier = n;
      LMeilleur = c;
    } else if (n > LSecond) {
      LSecond = n;
    }
  }
  // Without a calendar both counts are still 0, so this test covers the empty case too.
  return LPremier == LSecond ? 0 : LMeilleur;
}

}  // namespace tessaron
