// A school base for the tests of the forecast queries: the forecast base of
// the school model's tests with a grid of one-hour sequences, the forecast
// query objects (with that of the subject-MEF relations), and helpers that create the rows the
// queries read.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/tests/BasePrevisionnelEssai.h"
#include "school/queries/forecast/RequetesCoursPrevisionnel.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/queries/timetable/RequetesDivers.h"

namespace tessaron::base_previsionnels_essai {

using namespace base_previsionnel_essai;

// Sets up the forecast queries over a small regular grid and offers one-call helpers that insert
// the rows they read. The base first builds tables and grid, then copies their pointers into the
// query objects, so that order must hold. An owning wrapper creates the base and destroys it with
// the test. Helpers take durations in hours and multiply them by this constant, one hour as a
// fraction of a day; they return the new row's number for the next helper to use.
inline constexpr double KHeureEssaiPrev = 1.0 / 24;

class TBasePrevisionnelsEssai : public TBasePrevisionnelEssai {
 public:
  TS_CLASSE(TBasePrevisionnelsEssai, TBasePrevisionnelEssai)
  void CreerTables() override {
    // The tables come from the parent; this class adds only the grid that the forecast queries
    // also need.
    TBasePrevisionnelEssai::CreerTables();
    TypeParametresGrilleNouvelleBase n;
    // Must precede the three assignments below, which replace some of the country's values; called
    // after them, it could overwrite the test's grid.
    n.InitSelonPays();
    // With one place per sequence and eight one-hour sequences, a day has 8 places and a place
    // lasts one hour.
    n.PlacesParSequence = 1;
    n.SequencesParJour = 8;
    n.DureeSequence = TypeDuree(KHeureEssaiPrev);
    Grille = Nouveau<TParametresGrille>(true);
    Grille->InitialiserDepuisGrille(n);
  }
  void CreerRequetes() override {
    // Table pointers are copied by field name at this moment, so they must be final: a table
    // replaced afterwards would not be seen by the queries.
    TRequetesPrevisionnels::TTables t;
    // A raw pointer to an object held by the Grille member, which therefore must not be reset
    // while the queries are in use.
    t.Grille = Grille.get();
    t.CoursPrev = CoursPrev;
    t.Services = Services;
    t.ClassesPrev = ClassesPrev;
    t.Alignements = Alignements;
    t.AlignementsMatiere = AlignementsMatiere;
    t.ProfsPrev = ProfsPrev;
    t.RelationsProfsPrev = RelationsProfsPrev;
    t.RelationsClassePrevMEF = RelationsClassePrevMEF;
    t.RelationsServiceMatiereMEF = RelationsServiceMatiereMEF;
    t.StructuresPRV = StructuresPRV;
    t.RelationsStructureMatiereMEF = RelationsStructureMatiereMEF;
    t.StructuresClassePrev = StructuresClassePrev;
    t.RelationsStructureService = RelationsStructureService;
    t.Ponderations = Ponderations;
    t.Matieres = Matieres;
    t.Professeurs = Professeurs;
    t.Disciplines = Disciplines;
    t.RelationsProfDiscipline = RelationsProfDiscipline;
    t.MEF = MEF;
    t.RelationsMatiereMEF = RelationsMatiereMEF;
    Requetes = CreerNonCompte<TRequetesPrevisionnels>(t);
    RequetesCours = CreerNonCompte<TRequetesCoursPrevisionnel>(CoursPrev, Services, ClassesPrev);
    // Requetes is passed in as a collaborator, so it has to be created before this object.
    RequetesRelationMatiereMEF = CreerNonCompte<TRequetesRelationMatiereMEF>(
        RelationsMatiereMEF, RelationsRelationsMatiereMEF, MEF, Requetes);
    AjouterRequetes(Requetes);
    AjouterRequetes(RequetesCours);
    AjouterRequetes(RequetesRelationMatiereMEF);
  }

  IPtr<TParametresGrille> Grille;
  TRequetesPrevisionnels* Requetes = nullptr;                         // freed with the base
  TRequetesCoursPrevisionnel* RequetesCours = nullptr;                // freed with the base
  TRequetesRelationMatiereMEF* RequetesRelationMatiereMEF = nullptr;  // freed with the base

 protected:
  // Being protected, it stops outside code from deleting the base or declaring one as a local
  // variable; the wrapper below ends it through Detruire.
  ~TBasePrevisionnelsEssai() override = default;
};

// The base, freed at the end of the test.
class TBasePrevisionnelsEssaiPossedee {
 public:
  TBasePrevisionnelsEssaiPossedee() : FBase(CreerNonCompte<TBasePrevisionnelsEssai>()) {}
  ~TBasePrevisionnelsEssaiPossedee() { FBase->Detruire(); }
  // Copying would leave two wrappers calling Detruire on the same base. Declaring these also
  // suppresses the implicit moves, so the wrapper stays where it was built.
  TBasePrevisionnelsEssaiPossedee(const TBasePrevisionnelsEssaiPossedee&) = delete;
  TBasePrevisionnelsEssaiPossedee& operator=(const TBasePrevisionnelsEssaiPossedee&) = delete;
  // Constness stops at the wrapper: even a const one gives a base whose tables can be changed.
  TBasePrevisionnelsEssai* operator->() const { return FBase; }
  TBasePrevisionnelsEssai* get() const { return FBase; }

 private:
  TBasePrevisionnelsEssai* FBase;
};

// AHeures is the length of one course and is not multiplied by ANombre: 2 courses of 1.5 hours
// store a count of 2 and a duration of 1.5 / 24 = 0.0625.
inline TypeCompositionCoursPrev CompositionEssaiPrev(uint32_t ANombre, double AHeures,
                                                     bool AQuinzaine = false,
                                                     bool ADedoublement = false) {
  TypeCompositionCoursPrev c;
  c.NombreCours = ANombre;
  c.DureeCours = TypeDuree(AHeures * KHeureEssaiPrev);
  c.Quinzaine = AQuinzaine;
  c.Dedoublement = ADedoublement;
  return c;
}

// The compositions are appended in the order given, and repeated ones are kept; the default empty
// list appends none.
inline uint32_t CoursPrevEssai(TXiCoursPrevisionnel* ATable, uint32_t AService,
                               uint32_t AAlignement,
                               std::initializer_list<TypeCompositionCoursPrev> ACompositions = {}) {
  TypeCoursPrevisionnel r;
  ATable->InitialiserArticle(&r);
  r.NumeroServicePrev = AService;
  r.NumeroAlignementPrev = AAlignement;
  for (const TypeCompositionCoursPrev& c : ACompositions) r.ListeCompositions.Append(c);
  return ATable->CreerArticle(r);
}

// Sets the subject and colour only and does not call InitialiserArticle, so other fields keep what
// the record's construction gives them.
inline uint32_t AlignementEssaiPrev(TXiAlignementPrevisionnel* ATable, uint32_t AMatiere,
                                    TColor ACouleur = TXiAlignementPrevisionnel::CouleurAucune()) {
  TypeAlignementPrevisionnel r;
  r.NumeroMatiere = AMatiere;
  r.Couleur = ACouleur;
  return ATable->CreerArticle(r);
}

// The number returned identifies the subject within the alignment, and is what ProfPrevEssai
// expects as AAlignementMatiere, rather than the alignment's own number.
inline uint32_t AlignementMatiereEssaiPrev(TXiAlignementMatierePrevisionnel* ATable,
                                           uint32_t AAlignement, uint32_t AMatiere) {
  TypeAlignementMatierePrevisionnel r;
  r.NumeroAlignementPrev = AAlignement;
  r.NumeroMatiere = AMatiere;
  return ATable->CreerArticle(r);
}

inline uint32_t ProfPrevEssai(TXiProfesseurPrevisionnel* ATable, uint32_t AAlignementMatiere,
                              uint32_t AProfSouhaite = 0) {
  TypeProfesseurPrevisionnel r;
  ATable->InitialiserArticle(&r);
  r.NumeroAlignementMatiere = AAlignementMatiere;
  r.NumeroProfSouhaite = AProfSouhaite;
  return ATable->CreerArticle(r);
}

// Both numbers have the same type, so swapping father and son compiles without a warning and
// reverses the link.
inline uint32_t LienProfPrevEssai(TXiRelationProfesseurPrevisionnel* ATable, uint32_t APere,
                                  uint32_t AFils) {
  TypeRelationProfesseurPrevisionnel r;
  r.NumeroPere = APere;
  r.NumeroFils = AFils;
  return ATable->CreerArticle(r);
}

inline uint32_t MEFEssaiPrev(TXiMEF* ATable, UStringView ACode, uint32_t ANiveau,
                             uint32_t AEffectifMEF, uint32_t AEffectifParClasse = 0) {
  TypeMEF r;
  ATable->InitialiserArticle(&r);
  r.Code = UString(ACode);
  r.NumeroNiveau = ANiveau;
  r.EffectifMEF = AEffectifMEF;
  r.EffectifParClasse = AEffectifParClasse;
  return ATable->CreerArticle(r);
}

// A subject-MEF relation with its school durations (hours by kind).
struct TRelationMatiereMEFEssai {
  uint32_t MEF = 0;
  uint32_t Matiere = 0;
  uint32_t Effectif = 0;
  // In hours, not days; the helper below converts them.
  double Classe = 0, Dedoublee = 0, Reduite = 0;
  uint32_t EffectifParGroupe = 0;
  // The mother relation has to be created first, since its row number goes here.
  uint32_t Mere = 0;
  bool Desactivee = false;
};

// Every field of A is written after InitialiserArticle, so one left at its default replaces the
// initial value too. A Classe of 3 hours is stored as 3 / 24 = 0.125, and a Reduite of 1.5 as
// 0.0625.
inline uint32_t RelationMatiereMEFEssai(TXiRelationMatiereMEF* ATable,
                                        const TRelationMatiereMEFEssai& A) {
  TypeRelationMatiereMEF r;
  ATable->InitialiserArticle(&r);
  r.NumeroMEF = A.MEF;
  r.NumeroMatiere = A.Matiere;
  r.Effectif = A.Effectif;
  r.DureeClasseEtablissement = TypeDuree(A.Classe * KHeureEssaiPrev);
  r.DureeDedoubleeEtablissement = TypeDuree(A.Dedoublee * KHeureEssaiPrev);
  r.DureeReduiteEtablissement = TypeDuree(A.Reduite * KHeureEssaiPrev);
  r.EffectifParGroupe = A.EffectifParGroupe;
  r.NumeroRelationMere = A.Mere;
  r.Desactivee = A.Desactivee;
  return ATable->CreerArticle(r);
}

}  // namespace tessaron::base_previsionnels_essai
