// A school base for the tests of substitute courses and cancelled weeks: the
// base of the course queries with the cancellation and substitute-relation
// tables and the substitutes query over them, and a test fixture with
// helpers that create courses of a status, substitute relations and
// cancellation records.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/model/timetable/tests/BaseMatieresEssai.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/queries/timetable/tests/BaseRequetesCoursEssai.h"

namespace tessaron::base_substituts_essai {

using base_requetes_essai::SemainesEssai;

class TBaseSubstitutsEssai : public base_requetes_cours_essai::TBaseRequetesCoursEssai {
 public:
  TS_CLASSE(TBaseSubstitutsEssai, base_requetes_cours_essai::TBaseRequetesCoursEssai)

  void CreerTables() override {
    base_requetes_cours_essai::TBaseRequetesCoursEssai::CreerTables();
    Annulations = CreerNonCompte<TXiAnnulationCours>(nullptr, Cours);
    RelationsSubstitut = CreerNonCompte<TXiRelationCoursSubstitut>(Cours);
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{Annulations, RelationsSubstitut})
      AjouterTable(t);
  }

  void CreerRequetes() override {
    base_requetes_cours_essai::TBaseRequetesCoursEssai::CreerRequetes();
    Substituts = CreerNonCompte<TRequetesSubstituts>(Cours, RelationsSubstitut, RelationsCours,
                                                     Annulations, nullptr, nullptr, nullptr,
                                                     nullptr, Places, nullptr, nullptr, nullptr);
    AjouterRequetes(Substituts);
  }

  TXiAnnulationCours* Annulations = nullptr;
  TXiRelationCoursSubstitut* RelationsSubstitut = nullptr;
  TRequetesSubstituts* Substituts = nullptr;  // freed with the base

 protected:
  ~TBaseSubstitutsEssai() override = default;
};

// A test over that base with the predefined rows that courses refer to
// (alternations, empty subject, default weighting, modalities) and helpers
// that create courses, resources, substitute relations and cancellations.
class TEssaiSubstituts : public base_requetes_essai::TEssaiRequetes<TBaseSubstitutsEssai> {
 protected:
  TEssaiSubstituts() {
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
    AutreMatiere = base_matieres_essai::MatiereEssai(Base->Matieres, u"FRANCAIS", u"FRA");
  }

  TRequetesSubstituts& Requetes() const { return *Base->Substituts; }

  // A placed course of that status at APlace for ADuree places over
  // ADomaine (also its potential weeks), of the test subject.
  uint32_t Cours(TypeStatutCours AStatut, uint32_t APlace, uint32_t ADuree,
                 const TypeDomaine& ADomaine,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
    TypeCours c;
    Base->Cours->InitialiserArticle(&c);
    c.StatutCours = AStatut;
    c.Place = APlace;
    c.Duree = ADuree;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.Etat = TypeEtatCours::Pose;
    c.NumeroMatiere = Matiere;
    c.DomaineCours = ADomaine;
    c.DomainePotentiel = ADomaine;
    c.Parente = AParente;
    const uint32_t n = Base->Cours->CreerArticle(c);
    c = Base->Cours->Article(n);
    c.NumeroCoursPere = n;  // a course that is not a son is its own father
    Base->Cours->Modifier(n, c);
    return n;
  }
  uint32_t Normal(uint32_t APlace = 8, uint32_t ADuree = 2,
                  const TypeDomaine& ADomaine = SemainesEssai(1, 40)) {
    return Cours(TypeStatutCours::EnseignementNormal, APlace, ADuree, ADomaine);
  }
  void ModifierCours(uint32_t ACours, const std::function<void(TypeCours&)>& AModifier) {
    TypeCours c = Base->Cours->Article(ACours);
    AModifier(c);
    Base->Cours->Modifier(ACours, c);
  }

  uint32_t Substituer(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine) {
    TypeRelationCoursSubstitut r;
    Base->RelationsSubstitut->InitialiserArticle(&r);
    r.NumeroCoursNormal = ANormal;
    r.NumeroCoursSubstitut = ASubstitut;
    r.Domaine = ADomaine;
    return Base->RelationsSubstitut->CreerArticle(r);
  }

  uint32_t Annuler(uint32_t ACours, TypeCauseAnnulationCours ACause, const TypeDomaine& ADomaine,
                   uint32_t ANumeroCause = 0) {
    TypeAnnulationCours r;
    Base->Annulations->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreCauseAnnulation = ACause;
    r.NumeroCauseAnnulation = ANumeroCause;
    r.DomaineAnnulation = ADomaine;
    return Base->Annulations->CreerArticle(r);
  }

  // A relation over every week.
  uint32_t Relier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = SemainesEssai(1, 52);
    return Base->RelationsCours->CreerArticle(r);
  }
  uint32_t Professeur() {
    TypeProfesseur r;
    Base->Professeurs->InitialiserArticle(&r);
    r.Nom = Nom(u"PROF");
    return Base->Professeurs->CreerArticle(r);
  }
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
  uint32_t Classe() {
    TypeClasse r;
    Base->Classes->InitialiserArticle(&r);
    r.Nom = Nom(u"CLASSE");
    return Base->Classes->CreerArticle(r);
  }

  uint32_t Matiere = 0;
  uint32_t AutreMatiere = 0;

 private:
  UString Nom(const char16_t* APrefixe) {
    UString r = APrefixe;
    for (char c : std::to_string(++FCompteur)) r.push_back(char16_t(c));
    return r;
  }
  uint32_t FCompteur = 0;
};

}  // namespace tessaron::base_substituts_essai
