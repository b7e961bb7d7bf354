// A school base for the tests of the course display queries: the base of the
// absence tests with the substitute relations, the course tags and their
// relations, the substitutes query, and the teacher, course and course-tag
// display queries over them. Its fixture makes courses of any status,
// resources, motives, absences, cancellations, substitutes and one tag per
// predefined origin (its teacher label "P:" and its class label "C:" followed
// by the origin's ordinal).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/people/RequetesVisuProfesseur.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/queries/timetable/RequetesVisuCours.h"
#include "school/queries/timetable/RequetesVisuEtiquetteCours.h"
#include "school/queries/timetable/tests/BaseAbsencesEssai.h"

namespace tessaron::base_etiquette_cours_essai {

using base_requetes_essai::SemainesEssai;

// Assembles tables and queries for course display tests, then gives the tests short helpers that
// fill them. Table pointers are passed by value into later tables and queries, so CreerTables has
// to run before CreerRequetes, and inside each method an object is created before those that take
// it. The fixture's constructor then adds predefined rows and the tags. The helpers insert rows
// and hand back row numbers, which is how a test chains them: a course number goes to Relier,
// Substituer or Annuler, and a motive number to AnnulerParAbsence.
class TBaseEtiquetteCoursEssai : public base_absences_essai::TBaseAbsencesEssai {
 public:
  TS_CLASSE(TBaseEtiquetteCoursEssai, base_absences_essai::TBaseAbsencesEssai)

  void CreerTables() override {
    // The parent call comes first because Cours, passed to both relation tables below, is an
    // inherited member that would still be null.
    base_absences_essai::TBaseAbsencesEssai::CreerTables();
    RelationsSubstitut = CreerNonCompte<TXiRelationCoursSubstitut>(Cours);
    Etiquettes = CreerNonCompte<TXiEtiquetteCours>();
    // Etiquettes must already be built here: its pointer is copied into the relation table, and a
    // later assignment to the member would not reach it.
    Etiquetages = CreerNonCompte<TXiRelationCoursEtiquette>(Cours, Etiquettes);
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{RelationsSubstitut, Etiquettes, Etiquetages})
      AjouterTable(t);
  }

  void CreerRequetes() override {
    base_absences_essai::TBaseAbsencesEssai::CreerRequetes();
    // The null arguments are collaborators this base does not supply, so tests built on it should
    // stay with substitute queries that need just courses, relations, cancellations and places.
    Substituts = CreerNonCompte<TRequetesSubstituts>(Cours, RelationsSubstitut, RelationsCours,
                                                     Annulations, nullptr, nullptr, nullptr,
                                                     nullptr, Places, nullptr, nullptr, nullptr);
    VisuProfesseur = CreerNonCompte<TRequetesVisuProfesseur>(Professeurs, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr);
    // Takes Substituts and VisuProfesseur as pointers, which is why those two query objects are
    // created above it.
    VisuEtiquette = CreerNonCompte<TRequetesVisuEtiquetteCours>(
        Etiquettes, Cours, Annulations, Absences, Etiquetages, RelationsCours, RelationsSubstitut,
        Substituts, RequetesAbsences, VisuProfesseur);
    VisuCours = CreerNonCompte<TRequetesVisuCours>(Cours, RelationsCours, RequetesCours);
    for (TRequetesXi* r :
         std::initializer_list<TRequetesXi*>{Substituts, VisuProfesseur, VisuEtiquette, VisuCours})
      AjouterRequetes(r);
  }

  TXiRelationCoursSubstitut* RelationsSubstitut = nullptr;
  TXiEtiquetteCours* Etiquettes = nullptr;
  TXiRelationCoursEtiquette* Etiquetages = nullptr;
  // Freed with the base.
  TRequetesSubstituts* Substituts = nullptr;
  // Built over the teacher table alone; its other collaborators are null.
  TRequetesVisuProfesseur* VisuProfesseur = nullptr;
  TRequetesVisuEtiquetteCours* VisuEtiquette = nullptr;
  TRequetesVisuCours* VisuCours = nullptr;

 protected:
  ~TBaseEtiquetteCoursEssai() override = default;
};

// The test class: the course base's predefined rows, the tags, and helpers.
// Courses are one place long at week place 8 over weeks 1 to 40.
class TEssaiEtiquetteCours : public base_requetes_essai::TEssaiRequetes<TBaseEtiquetteCoursEssai> {
 protected:
  // Runs once per test object, so every test starts from the same predefined rows. The empty
  // subject, default weighting and two modalities are each created first, and the new row's number
  // is then registered with its table.
  TEssaiEtiquetteCours() {
    base_sco_essai::CreerArticlesInitiauxEssai(Base.get());
    Base->Matieres->SetNumeroMatiereVide(
        base_matieres_essai::MatiereEssai(Base->Matieres, u"", u"", OCMa_Vide));
    Base->Ponderations->SetNumeroPonderationParDefaut(
        base_matieres_essai::PonderationEssai(Base->Ponderations, 60, 60));
    Base->Modalites->SetNumeroModaliteVide(
        base_matieres_essai::ModaliteEssai(Base->Modalites, u"", OCMod_Vide));
    Base->Modalites->SetNumeroModaliteCG(base_matieres_essai::ModaliteEssai(
        Base->Modalites, Charger(RS_CodeModaliteCG), OCMod_Pre_CG));
    Matiere = base_matieres_essai::MatiereEssai(Base->Matieres, u"MATHEMATIQUES", u"MATHS");
    // Both bounds are included, and the loop relies on the origins between them having consecutive
    // ordinals. An origin added outside this range would get no tag.
    for (int32_t o = OCEC_Pre_AbsProfMotifAdmn; o <= OCEC_Pre_ChangementSalle; ++o) {
      // A fresh record for each origin, so no label or reason carries over from the previous tag.
      TypeEtiquetteCours r;
      Base->Etiquettes->InitialiserArticle(&r);
      r.OrigineCreation = static_cast<TypeOrigineCreationEtiquetteCours>(o);
      r.Raison = Nom(u"RAISON");
      // The label is derived from the origin, so a displayed text tells a test which tag was
      // chosen and whether its teacher or class label was used.
      r.Libelles[TypeGenreRessource::Professeur] = LibelleProf(r.OrigineCreation);
      r.Libelles[TypeGenreRessource::Classe] = LibelleClasse(r.OrigineCreation);
      Base->Etiquettes->CreerArticle(r);
    }
  }

  TRequetesVisuEtiquetteCours& Visu() const { return *Base->VisuEtiquette; }

  // Static and computed from the ordinal alone, so a test can build the expected text without
  // reading the table: ordinal 4 gives "P:4" here and "C:4" from LibelleClasse.
  static UString LibelleProf(TypeOrigineCreationEtiquetteCours AOrigine) {
    return u"P:" + U(std::to_string(int(AOrigine)));
  }
  static UString LibelleClasse(TypeOrigineCreationEtiquetteCours AOrigine) {
    return u"C:" + U(std::to_string(int(AOrigine)));
  }

  // Inserts a placed course of the test subject. APere matters only with CoursFils: for another
  // AParente the value is replaced by the course's own number, so a simple course created as row
  // 12 ends with father 12 whatever was passed.
  uint32_t Cours(TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0) {
    TypeCours c;
    Base->Cours->InitialiserArticle(&c);
    c.StatutCours = AStatut;
    c.Place = 8;
    c.Duree = 1;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.Etat = TypeEtatCours::Pose;
    c.NumeroMatiere = Matiere;
    c.DomaineCours = SemainesEssai(1, 40);
    c.DomainePotentiel = SemainesEssai(1, 40);
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    const uint32_t n = Base->Cours->CreerArticle(c);
    // A course that is not a son holds its own number as its father's.
    if (AParente != TypeParenteCours::CoursFils) {
      // The number is known only once the row exists, hence a second write. The stored row is read
      // back first so that Modifier keeps whatever the table holds for the other fields.
      c = Base->Cours->Article(n);
      c.NumeroCoursPere = n;
      Base->Cours->Modifier(n, c);
    }
    return n;
  }
  // Reads, changes and rewrites the whole row, so the course must already exist and its other
  // fields are kept.
  void CoEnseignement(uint32_t ACours) {
    TypeCours c = Base->Cours->Article(ACours);
    c.CoEnseignement = true;
    Base->Cours->Modifier(ACours, c);
  }
  // AGenre decides which table ARessource numbers belong to, so the two must match. An empty group
  // name is stored as an empty text.
  uint32_t Relier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                  UStringView ANomGroupe = u"") {
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NomGroupe = UString(ANomGroupe);
    // Weeks 1 to 52 contain the course's weeks 1 to 40, so the relation does not narrow them.
    r.DomaineRelation = SemainesEssai(1, 52);
    return Base->RelationsCours->CreerArticle(r);
  }
  // Links two existing courses over the same weeks that Cours gives them. Neither course is
  // modified: a test wanting a particular status on the substitute passes it to Cours.
  uint32_t Substituer(uint32_t ANormal, uint32_t ASubstitut) {
    TypeRelationCoursSubstitut r;
    Base->RelationsSubstitut->InitialiserArticle(&r);
    r.NumeroCoursNormal = ANormal;
    r.NumeroCoursSubstitut = ASubstitut;
    r.Domaine = SemainesEssai(1, 40);
    return Base->RelationsSubstitut->CreerArticle(r);
  }

  // An empty ANom gets a generated name; a given one is stored unchanged, so distinctness is then
  // up to the caller.
  uint32_t Professeur(UStringView ANom = u"", UStringView APrenom = u"") {
    TypeProfesseur r;
    Base->Professeurs->InitialiserArticle(&r);
    r.Nom = ANom.empty() ? Nom(u"PROF") : UString(ANom);
    r.Prenom = UString(APrenom);
    return Base->Professeurs->CreerArticle(r);
  }
  uint32_t Classe() {
    TypeClasse r;
    Base->Classes->InitialiserArticle(&r);
    r.Nom = Nom(u"CLASSE");
    return Base->Classes->CreerArticle(r);
  }
  uint32_t Partie(uint32_t AClasse, TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
    TypePartieDeClasse r;
    Base->Parties->InitialiserArticle(&r);
    r.Nom = Nom(u"PARTIE");
    r.NumeroClasse = AClasse;
    r.GenerationAutomatique = AGeneration;
    return Base->Parties->CreerArticle(r);
  }
  // The group row is the generic test record, filled with a name alone and without a call to
  // InitialiserArticle.
  uint32_t Groupe() {
    base_sco_essai::TypeEssaiSco r;
    r.Nom = Nom(u"GROUPE");
    return Base->Groupes->CreerArticle(r);
  }
  // Makes a new site on each call, so two rooms from this helper never share one. The counter
  // serves both names: a call may give "SITE5" and "SALLE6".
  uint32_t Salle() {
    TypeSite s;
    Base->Sites->InitialiserArticle(&s);
    s.Nom = Nom(u"SITE");
    TypeSalle r;
    Base->Salles->InitialiserArticle(&r);
    r.Nom = Nom(u"SALLE");
    r.NumeroSite = Base->Sites->CreerArticle(s);
    return Base->Salles->CreerArticle(r);
  }

  // A motive with that status for every kind.
  uint32_t Motif(TypeStatutMotif AStatut) {
    TypeMotifAbsenceRessource r;
    Base->Motifs->InitialiserArticle(&r);
    r.Libelle = Nom(u"MOTIF");
    // Filling every kind's entry lets the same motive serve an absence of a teacher, a class or
    // another resource with the same status.
    for (int32_t g = 0; g < KNombreGenresRessource; ++g)
      r.StatutMotif[static_cast<TypeGenreRessource>(g)] = AStatut;
    return Base->Motifs->CreerArticle(r);
  }
  // An absence of the resource cancelling the course over AAnnulees.
  uint32_t AnnulerParAbsence(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                             uint32_t AMotif, const TypeDomaine& AAnnulees = SemainesEssai(1, 40)) {
    // The absence is inserted before the cancellation because the latter stores its number as its
    // cause. The absence covers places 0 to 39, which include the course's place 8, whatever weeks
    // AAnnulees names. The number returned is the absence's, not the cancellation's.
    TypeAbsenceRessource a;
    Base->Absences->InitialiserArticle(&a);
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.PlaceDebut = 0;
    a.PlaceFin = 39;
    a.NumeroMotif = AMotif;
    const uint32_t x = Base->Absences->CreerArticle(a);
    Annuler(ACours, cacAbsence, AAnnulees, x);
    return x;
  }
  // ANumeroCause is the row behind the cause, as the absence number is for cacAbsence; it stays 0
  // when the test gives none.
  uint32_t Annuler(uint32_t ACours, TypeCauseAnnulationCours ACause, const TypeDomaine& AAnnulees,
                   uint32_t ANumeroCause = 0) {
    TypeAnnulationCours r;
    Base->Annulations->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreCauseAnnulation = ACause;
    r.NumeroCauseAnnulation = ANumeroCause;
    r.DomaineAnnulation = AAnnulees;
    return Base->Annulations->CreerArticle(r);
  }

  uint32_t Matiere = 0;

 private:
  // One counter serves all prefixes and is incremented before use, so the first tag's reason is
  // "RAISON1" and a number is never reused within a test. The cast is exact since decimal digits
  // are plain ASCII characters.
  UString Nom(const char16_t* APrefixe) {
    UString r = APrefixe;
    for (char c : std::to_string(++FCompteur)) r.push_back(char16_t(c));
    return r;
  }
  uint32_t FCompteur = 0;
};

}  // namespace tessaron::base_etiquette_cours_essai
