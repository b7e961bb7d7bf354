// A school base for the tests of the violations, absences, availabilities,
// replacement requests and resource modifications: the tables of
// TBaseCoursEssai, those tables over them, and generic tables standing for
// the subject constraints, the cancellations, the sent letters, the pupils,
// the parents and the staff. The protected rows of the stand-in resource
// tables are the numbers the test sets (ProfesseurVide, ...) before it
// calls DeclarerValeursInterditesTables.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_RelationAbsenceRessourceProf.h"
#include "school/model/timetable/TableSco_RelationViolationCours.h"
#include "school/model/timetable/TableSco_Violation.h"
#include "school/model/timetable/tests/BaseCoursEssai.h"

namespace tessaron::base_violations_absences_essai {

using base_cours_essai::LigneEssai;
using base_cours_essai::TBaseCoursEssai;
using base_sco_essai::SemainesEssai;
using base_sco_essai::TXiEssaiSco;

// Builds the in-memory tables that the violation and absence tests run on, and gives short
// functions that insert one row with workable defaults. CreerTables makes the tables in order of
// dependency and registers them, and DeclarerGenres then ties resource and article kinds to the
// table holding their rows. The protected row numbers are read through a callback, so a test can
// fill them in after the tables exist. Tests hold the base through the owning wrapper and pass its
// table pointers to the insert functions, which return the new row's number and let a refused
// creation surface as an exception.
class TBaseViolationsAbsencesEssai : public TBaseCoursEssai {
 public:
  TS_CLASSE(TBaseViolationsAbsencesEssai, TBaseCoursEssai)
  void CreerTables() override {
    // ClassesRes, Cours, Professeurs and the other inherited tables are handed to the constructors
    // below, so the parent's step has to run first.
    TBaseCoursEssai::CreerTables();
    // The loop walks the addresses of the six fields, so the assignment fills the fields
    // themselves and not copies of their null values.
    for (TXiEssaiSco** t :
         {&ContraintesMatiere, &Annulations, &Lettres, &Eleves, &Responsables, &Personnels})
      *t = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    // ContraintesMatiere is passed by its current value, so this must stay after the loop that
    // creates it; earlier, the table would receive a null pointer.
    Violations = CreerNonCompte<TXiViolation>(
        Cible(ClassesRes, ClasseVide), ContraintesMatiere, Cible(PartiesDivision, PartieVide),
        Cible(Professeurs, ProfesseurVide), Cible(Salles, SalleVide));
    // Takes the Violations pointer just created. The same order holds further down: Motifs before
    // Absences, and Absences before Accompagnateurs.
    RelationsViolation = CreerNonCompte<TXiRelationViolationCours>(Cours, Violations);
    Motifs = CreerNonCompte<TXiMotifAbsenceRessource>();
    Absences = CreerNonCompte<TXiAbsenceRessource>(Cible(ClassesRes, ClasseVide), Motifs,
                                                   Cible(PartiesDivision, PartieVide),
                                                   Cible(Professeurs, ProfesseurVide));
    Accompagnateurs = CreerNonCompte<TXiRelationAbsenceRessourceProf>(Absences, Professeurs);
    Disponibilites = CreerNonCompte<TXiDisponibilite>(ClassesRes, Cours, Professeurs, Salles);
    Demandes = CreerNonCompte<TXiInfosDemandeRemplacement>(Annulations, Lettres, Professeurs);
    Modifications =
        CreerNonCompte<TXiModificationRessource>(ClassesRes, Eleves, Groupes, PartiesDivision,
                                                 Personnels, Professeurs, Responsables, Salles);
    // The element type is spelled out because the pointers have different classes and a bare
    // braced list would not compile in a range for. Each table comes after those of this class
    // that it was built on, for instance Motifs before Absences.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             ContraintesMatiere, Annulations, Lettres, Eleves, Responsables, Personnels, Violations,
             RelationsViolation, Motifs, Absences, Accompagnateurs, Disponibilites, Demandes,
             Modifications})
      AjouterTable(t);
  }
  void DeclarerGenres() override {
    TBaseCoursEssai::DeclarerGenres();
    const struct {
      TypeGenreArticleDispo Genre;
      TXiClientServeur_* Table;
    } LDispos[] = {{TypeGenreArticleDispo::GA_Professeur, Professeurs},
                   {TypeGenreArticleDispo::GA_Classe, ClassesRes},
                   {TypeGenreArticleDispo::GA_Salle, Salles},
                   {TypeGenreArticleDispo::GA_Cours, Cours}};
    // The enum type is passed beside the number, which keeps a value of this enum apart from an
    // equal value of TypeGenreRessourceEx declared below.
    for (const auto& d : LDispos)
      GenresAssoc()->Declarer(InfoType<TypeGenreArticleDispo>(), int64_t(d.Genre), d.Table);
    // MatiereEx is left out on purpose of the tests: a modification of a kind with no table here
    // is accepted with any resource number, while EleveEx needs an existing pupil row.
    const struct {
      TypeGenreRessourceEx Genre;
      TXiClientServeur_* Table;
    } LEx[] = {{ProfesseurEx, Professeurs},   {GroupeEx, Groupes},      {ClasseEx, ClassesRes},
               {PartieEx, PartiesDivision},   {SalleEx, Salles},        {EleveEx, Eleves},
               {ResponsableEx, Responsables}, {PersonnelEx, Personnels}};
    for (const auto& e : LEx)
      GenresAssoc()->Declarer(InfoType<TypeGenreRessourceEx>(), int64_t(e.Genre), e.Table);
  }

  // The table pointers stay null until CreerTables has run.
  TXiEssaiSco* ContraintesMatiere = nullptr;
  TXiEssaiSco* Annulations = nullptr;
  TXiEssaiSco* Lettres = nullptr;
  TXiEssaiSco* Eleves = nullptr;
  TXiEssaiSco* Responsables = nullptr;
  TXiEssaiSco* Personnels = nullptr;
  TXiViolation* Violations = nullptr;
  TXiRelationViolationCours* RelationsViolation = nullptr;
  TXiMotifAbsenceRessource* Motifs = nullptr;
  TXiAbsenceRessource* Absences = nullptr;
  TXiRelationAbsenceRessourceProf* Accompagnateurs = nullptr;
  TXiDisponibilite* Disponibilites = nullptr;
  TXiInfosDemandeRemplacement* Demandes = nullptr;
  TXiModificationRessource* Modifications = nullptr;
  // The protected rows of the stand-in resource tables.
  uint32_t ClasseVide = 0;
  // Zero until a test stores a row number here, which it must do before declaring the forbidden
  // values.
  uint32_t PartieVide = 0;
  uint32_t ProfesseurVide = 0;
  uint32_t SalleVide = 0;

 protected:
  // Protected, so that a base can be neither a local variable nor the target of a plain delete
  // from outside; it ends through Detruire.
  ~TBaseViolationsAbsencesEssai() override = default;

 private:
  // ANumero is taken and captured by reference, so the callback reads the field at the time of the
  // call. If a test sets SalleVide to 12 after CreerTables, the callback gives 12, not the initial
  // 0. The argument must therefore be a field that outlives the table, not a temporary.
  TypeCibleAvecVide Cible(TXiClientServeur_* ATable, const uint32_t& ANumero) {
    return TypeCibleAvecVide{ATable, [&ANumero] { return ANumero; }};
  }
};

// The base, freed at the end of the test.
class TBaseViolationsAbsencesEssaiPossedee {
 public:
  TBaseViolationsAbsencesEssaiPossedee() : FBase(CreerNonCompte<TBaseViolationsAbsencesEssai>()) {}
  ~TBaseViolationsAbsencesEssaiPossedee() { FBase->Detruire(); }
  // Copying is barred because two wrappers around one FBase would each call Detruire on it.
  TBaseViolationsAbsencesEssaiPossedee(const TBaseViolationsAbsencesEssaiPossedee&) = delete;
  TBaseViolationsAbsencesEssaiPossedee& operator=(const TBaseViolationsAbsencesEssaiPossedee&) =
      delete;
  // Lends the pointer without giving up ownership; it must not be used once the wrapper is gone.
  TBaseViolationsAbsencesEssai* operator->() const { return FBase; }
  TBaseViolationsAbsencesEssai* get() const { return FBase; }

 private:
  TBaseViolationsAbsencesEssai* FBase;
};

// The days are fixed at 1 to 3, so two calls with the same arguments give the same identity. A
// test that needs a distinct violation has to change at least one argument.
inline TypeIdentiteViolation IdentiteEssai(
    TypeGenreRessource AGenre, uint32_t ARessource, TypePlageViolation APlage = pvMatin,
    TypeDiagnostic ADiagnostic = DiagMaximumHoraireRessourceJourneeAB, uint32_t AContrainte = 0) {
  TypeIdentiteViolation r;
  r.FGenreRessource = AGenre;
  r.FNumeroRessource = ARessource;
  r.FPremierJour = 1;
  r.FDernierJour = 3;
  r.FPlage = APlage;
  r.FDiagnostic = ADiagnostic;
  r.FNumeroContrainteMatiere = AContrainte;
  return r;
}

// The row is initialised before the fields are set, as the other insert functions do, so that the
// chosen values are written last. The violated weeks are fixed at 1 to 10.
inline uint32_t ViolationEssai(TXiViolation* ATable, const TypeIdentiteViolation& AIdentite) {
  TypeViolation r;
  ATable->InitialiserArticle(&r);
  r.FIdentite = AIdentite;
  r.FDomaineViole = SemainesEssai(1, 10);
  return ATable->CreerArticle(r);
}

// The two accomplice numbers default to 0, for a relation that names no accomplice course.
inline uint32_t RelationViolationEssai(TXiRelationViolationCours* ATable, uint32_t AViolation,
                                       uint32_t ACours, uint32_t APere, uint32_t AComplice = 0,
                                       uint32_t APereComplice = 0) {
  TypeRelationViolationCours r;
  ATable->InitialiserArticle(&r);
  r.FNumeroViolation = AViolation;
  r.FNumeroCours = ACours;
  r.FNumeroCoursPere = APere;
  r.FContribution.FNumeroCompliceEsclave = AComplice;
  r.FContribution.FNumeroPereDeCompliceEsclave = APereComplice;
  return ATable->CreerArticle(r);
}

// The status is set for teachers alone; other resource kinds keep what InitialiserArticle gave
// them, which the motive tests expect to be SMAucun.
inline uint32_t MotifEssai(TXiMotifAbsenceRessource* ATable, UStringView ALibelle,
                           TypeOrigineCreationMotifAbsenceRessource AOrigine = OCMAR_Utilisateur,
                           TypeStatutMotif AStatutProf = SMAucun) {
  TypeMotifAbsenceRessource r;
  ATable->InitialiserArticle(&r);
  r.Libelle = UString(ALibelle);
  r.OrigineCreation = AOrigine;
  r.StatutMotif[TypeGenreRessource::Professeur] = AStatutProf;
  return ATable->CreerArticle(r);
}

// ADebut and AFin are both inside the absence: 10 and 12 cover the three places 10, 11 and 12.
inline uint32_t AbsenceEssai(TXiAbsenceRessource* ATable, TypeGenreRessource AGenre,
                             uint32_t ARessource, uint32_t AMotif, uint32_t ADebut, uint32_t AFin) {
  TypeAbsenceRessource r;
  ATable->InitialiserArticle(&r);
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  r.NumeroMotif = AMotif;
  r.PlaceDebut = ADebut;
  r.PlaceFin = AFin;
  return ATable->CreerArticle(r);
}

}  // namespace tessaron::base_violations_absences_essai
