// A school base for the tests of the course queries: the base of the query
// tests (grid, year, holidays, calendars and their periods) with the
// subject, weighting, course-label and modality tables, the sites and rooms,
// the classes and their parts, the teachers, a generic table standing for
// the groups, the courses and the course-resource relations, and the
// week-domain, alternation and course queries over them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_LibelleCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/tests/BaseMatieresEssai.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/core/tests/BaseRequetesEssai.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/timetable/RequetesCours.h"

namespace tessaron::base_requetes_cours_essai {

using base_requetes_essai::SemainesEssai;
using base_sco_essai::TXiEssaiSco;

class TBaseRequetesCoursEssai : public base_requetes_essai::TBaseRequetesEssai {
 public:
  TS_CLASSE(TBaseRequetesCoursEssai, base_requetes_essai::TBaseRequetesEssai)

  void CreerTables() override {
    base_requetes_essai::TBaseRequetesEssai::CreerTables();
    Matieres = CreerNonCompte<TXiMatiere>(nullptr, nullptr, nullptr);
    LibellesCours = CreerNonCompte<TXiLibelleCours>();
    Ponderations = CreerNonCompte<TXiPonderation>();
    Modalites = CreerNonCompte<TXiModalite>();
    Sites = CreerNonCompte<TXiSite>();
    Salles = CreerNonCompte<TXiSalle>(Sites);
    Classes = CreerNonCompte<TXiClasse>(TCiblesClasse{});
    Parties = CreerNonCompte<TXiPartieDeClasse>(Classes, nullptr, Matieres, nullptr);
    Professeurs = CreerNonCompte<TXiProfesseur>(nullptr, TCiblesProfesseur{});
    Groupes = CreerNonCompte<TXiEssaiSco>(std::vector<UString>{u"Nom"});
    Cours = CreerNonCompte<TXiCours>(Alternances, Calendriers, LibellesCours, Matieres, Modalites,
                                     Ponderations, Sites);
    RelationsCours = CreerNonCompte<TXiRelationCoursRessource>(
        Alternances, Classes, Cours, Groupes, Matieres, Parties, Ponderations, Professeurs, Salles);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Matieres, LibellesCours, Ponderations, Modalites, Sites, Salles, Classes, Parties,
             Professeurs, Groupes, Cours, RelationsCours})
      AjouterTable(t);
  }

  void DeclarerGenres() override {
    const std::pair<TypeGenreRessource, TXiClientServeur_*> LGenres[] = {
        {TypeGenreRessource::Professeur, Professeurs},
        {TypeGenreRessource::Groupe, Groupes},
        {TypeGenreRessource::Classe, Classes},
        {TypeGenreRessource::PartieDivision, Parties},
        {TypeGenreRessource::Salle, Salles}};
    for (const auto& [g, t] : LGenres)
      GenresAssoc()->Declarer(InfoType<TypeGenreRessource>(), int64_t(g), t);
  }

  void CreerRequetes() override {
    base_requetes_essai::TBaseRequetesEssai::CreerRequetes();
    Domaines = CreerNonCompte<TRequetesDomaines>(Calendriers, Periodes, Relations, JoursFeries,
                                                 Annee.get(), Grille.get(), nullptr);
    Alternance =
        CreerNonCompte<TRequetesAlternance>(Alternances, Calendriers, Cours, Periodes, Relations);
    RequetesCours = CreerNonCompte<TRequetesCours>(
        Alternances, Professeurs, Classes, Parties, Salles, Relations, Calendriers, Periodes,
        RelationsCours, Cours, Matieres, Grille.get(), Annee.get(), Alternance, Domaines, Places);
    AjouterRequetes(Domaines);
    AjouterRequetes(Alternance);
    AjouterRequetes(RequetesCours);
  }

  TXiMatiere* Matieres = nullptr;
  TXiLibelleCours* LibellesCours = nullptr;
  TXiPonderation* Ponderations = nullptr;
  TXiModalite* Modalites = nullptr;
  TXiSite* Sites = nullptr;
  TXiSalle* Salles = nullptr;
  TXiClasse* Classes = nullptr;
  TXiPartieDeClasse* Parties = nullptr;
  TXiProfesseur* Professeurs = nullptr;
  TXiEssaiSco* Groupes = nullptr;
  TXiCours* Cours = nullptr;
  TXiRelationCoursRessource* RelationsCours = nullptr;
  TRequetesDomaines* Domaines = nullptr;  // the queries are freed with the base
  TRequetesAlternance* Alternance = nullptr;
  TRequetesCours* RequetesCours = nullptr;

 protected:
  ~TBaseRequetesCoursEssai() override = default;
};

// A test over that base with its predefined rows (alternations, whole-year
// period, empty subject, default weighting, empty and "CG" modalities) and
// helpers that create courses, resources and relations.
class TEssaiRequetesCours : public base_requetes_essai::TEssaiRequetes<TBaseRequetesCoursEssai> {
 protected:
  TEssaiRequetesCours() {
    Initiaux = base_sco_essai::CreerArticlesInitiauxEssai(Base.get());
    MatiereVide = base_matieres_essai::MatiereEssai(Base->Matieres, u"", u"", OCMa_Vide);
    Base->Matieres->SetNumeroMatiereVide(MatiereVide);
    Base->Ponderations->SetNumeroPonderationParDefaut(
        base_matieres_essai::PonderationEssai(Base->Ponderations, 60, 60));
    Base->Modalites->SetNumeroModaliteVide(
        base_matieres_essai::ModaliteEssai(Base->Modalites, u"", OCMod_Vide));
    Base->Modalites->SetNumeroModaliteCG(base_matieres_essai::ModaliteEssai(
        Base->Modalites, Charger(RS_CodeModaliteCG), OCMod_Pre_CG));
    Matiere = base_matieres_essai::MatiereEssai(Base->Matieres, u"MATHEMATIQUES", u"MATHS");
  }

  TRequetesCours& Requetes() const { return *Base->RequetesCours; }
  TRequetesDomaines& Domaines() const { return *Base->Domaines; }
  TXiCours& Cours() const { return *Base->Cours; }

  // A normal course over weeks 1 to 40, potential and placed weeks alike,
  // of the test subject; AModifier adjusts it before it is created.
  template <class F>
  uint32_t CreerCours(F AModifier) {
    TypeCours c;
    Base->Cours->InitialiserArticle(&c);
    c.Duree = 1;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.Etat = TypeEtatCours::APoser;
    c.NumeroMatiere = Matiere;
    c.DomaineCours = SemainesEssai(1, 40);
    c.DomainePotentiel = SemainesEssai(1, 40);
    AModifier(c);
    const uint32_t n = Base->Cours->CreerArticle(c);
    // A course that is not a son holds its own number as its father's.
    if (c.Parente != TypeParenteCours::CoursFils) {
      c = Base->Cours->Article(n);
      c.NumeroCoursPere = n;
      Base->Cours->Modifier(n, c);
    }
    return n;
  }
  uint32_t CreerCours() {
    return CreerCours([](TypeCours&) {});
  }
  // A son of APere, of its length, with that period.
  uint32_t CreerFils(uint32_t APere, TypeGenrePeriode APeriode) {
    const TypeCours p = Base->Cours->Article(APere);
    return CreerCours([&](TypeCours& c) {
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = APere;
      c.Periode = APeriode;
      c.Duree = p.Duree;
      c.Place = 0;
    });
  }

  uint32_t Relier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                  const TypeDomaine& ADomaine = SemainesEssai(1, 52), uint32_t AMatiere = 0) {
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    if (AMatiere != 0) r.NumeroMatiere = AMatiere;
    return Base->RelationsCours->CreerArticle(r);
  }

  uint32_t Professeur() {
    TypeProfesseur r;
    Base->Professeurs->InitialiserArticle(&r);
    r.Nom = Nom(u"PROF");
    return Base->Professeurs->CreerArticle(r);
  }
  uint32_t Site() {
    TypeSite r;
    Base->Sites->InitialiserArticle(&r);
    r.Nom = Nom(u"SITE");
    return Base->Sites->CreerArticle(r);
  }
  // A room of that site (a site of its own for 0: a room always has one).
  uint32_t Salle(uint32_t ASite = 0) {
    TypeSalle r;
    Base->Salles->InitialiserArticle(&r);
    r.Nom = Nom(u"SALLE");
    r.NumeroSite = ASite != 0 ? ASite : Site();
    return Base->Salles->CreerArticle(r);
  }
  uint32_t Classe(uint32_t AEtablissement = 0) {
    TypeClasse r;
    Base->Classes->InitialiserArticle(&r);
    r.Nom = Nom(u"CLASSE");
    r.NumeroEtablissementBase = AEtablissement;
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
  // A calendar of that rank whose periods (tied to it by the empty
  // alternation) have those weeks.
  uint32_t Calendrier(uint32_t ARang, std::initializer_list<TypeDomaine> APeriodes) {
    const uint32_t c = base_sco_essai::CalendrierEssai(Base->Calendriers, Nom(u"CAL").c_str(),
                                                       TypeModeleCalendrier::Personnalise, ARang);
    for (const TypeDomaine& d : APeriodes)
      base_sco_essai::RelationEssai(
          Base->Relations, Initiaux.AlternanceVide,
          base_sco_essai::PeriodeEssai(Base->Periodes, Nom(u"P").c_str(), d), c);
    return c;
  }

  base_sco_essai::TArticlesInitiauxEssai Initiaux;
  uint32_t MatiereVide = 0;
  uint32_t Matiere = 0;

 private:
  // Distinct names for the rows of the tables whose names are unique.
  UString Nom(const char16_t* APrefixe) {
    UString r = APrefixe;
    for (char c : std::to_string(++FCompteur)) r.push_back(char16_t(c));
    return r;
  }
  uint32_t FCompteur = 0;
};

}  // namespace tessaron::base_requetes_cours_essai
