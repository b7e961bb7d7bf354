// A school base for the tests of the week-domain query and the small query
// objects: the base of the query tests (grid, year, holidays, calendars and
// their periods) with the national and local modalities, the classes, their
// partitions and parts, the courses (over alternations and calendars only)
// and their resource relations, the grading periods and the class-period
// relations; and the week-domain, modality, class, class-part and partition
// queries over them. The fixture creates the predefined rows.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_ModaliteGEP.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/core/tests/BaseRequetesEssai.h"
#include "school/queries/timetable/RequetesPetites.h"

namespace tessaron::base_domaines_essai {

using namespace base_requetes_essai;

class TBaseDomainesEssai : public TBaseRequetesEssai {
 public:
  TS_CLASSE(TBaseDomainesEssai, TBaseRequetesEssai)

  void CreerTables() override {
    TBaseRequetesEssai::CreerTables();
    ModalitesGEP = CreerNonCompte<TXiModaliteGEP>();
    Modalites = CreerNonCompte<TXiModalite>(ModalitesGEP);
    Classes = CreerNonCompte<TXiClasse>(TCiblesClasse{});
    Partitions = CreerNonCompte<TXiPartition>(Classes);
    Parties = CreerNonCompte<TXiPartieDeClasse>(Classes, nullptr, nullptr, Partitions);
    Cours = CreerNonCompte<TXiCours>(Alternances, Calendriers, nullptr, nullptr, nullptr, nullptr,
                                     nullptr);
    RelationsCours = CreerNonCompte<TXiRelationCoursRessource>(
        Alternances, Classes, Cours, nullptr, nullptr, Parties, nullptr, nullptr, nullptr);
    PeriodesNotation = CreerNonCompte<TXiPeriodeNotation>(Annee.get());
    RelationsPeriodeClasse = CreerNonCompte<TXiRelationPeriodeNotationClasse>();
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             ModalitesGEP, Modalites, Classes, Partitions, Parties, Cours, RelationsCours,
             PeriodesNotation, RelationsPeriodeClasse})
      AjouterTable(t);
  }

  void CreerRequetes() override {
    TBaseRequetesEssai::CreerRequetes();
    Domaines = CreerNonCompte<TRequetesDomaines>(Calendriers, Periodes, Relations, JoursFeries,
                                                 Annee.get(), Grille.get(), nullptr);
    RequetesModalite = CreerNonCompte<TRequetesModalite>(Modalites, ModalitesGEP, Cours);
    RequetesClasse = CreerNonCompte<TRequetesClasse>(Annee.get(), Classes, PeriodesNotation,
                                                     nullptr, RelationsPeriodeClasse, Places);
    RequetesPartieDeClasse =
        CreerNonCompte<TRequetesPartieDeClasse>(Parties, Partitions, RelationsCours);
    RequetesPartition =
        CreerNonCompte<TRequetesPartition>(Parties, Partitions, RequetesPartieDeClasse);
    for (TRequetesXi* r : std::initializer_list<TRequetesXi*>{
             Domaines, RequetesModalite, RequetesClasse, RequetesPartieDeClasse, RequetesPartition})
      AjouterRequetes(r);
  }

  TXiModaliteGEP* ModalitesGEP = nullptr;
  TXiModalite* Modalites = nullptr;
  TXiClasse* Classes = nullptr;
  TXiPartition* Partitions = nullptr;
  TXiPartieDeClasse* Parties = nullptr;
  TXiCours* Cours = nullptr;
  TXiRelationCoursRessource* RelationsCours = nullptr;
  TXiPeriodeNotation* PeriodesNotation = nullptr;
  TXiRelationPeriodeNotationClasse* RelationsPeriodeClasse = nullptr;
  // Freed with the base.
  TRequetesDomaines* Domaines = nullptr;
  TRequetesModalite* RequetesModalite = nullptr;
  TRequetesClasse* RequetesClasse = nullptr;
  TRequetesPartieDeClasse* RequetesPartieDeClasse = nullptr;
  TRequetesPartition* RequetesPartition = nullptr;

 protected:
  ~TBaseDomainesEssai() override = default;
};

// A test over that base with its predefined rows (alternations, whole-year
// period) and helpers for calendars, periods, classes, parts and courses.
class TEssaiDomaines : public TEssaiRequetes<TBaseDomainesEssai> {
 protected:
  TEssaiDomaines() { Initiaux = CreerArticlesInitiauxEssai(Base.get()); }

  TRequetesDomaines& Domaines() const { return *Base->Domaines; }

  // A custom calendar of that rank, with the periods given (each linked
  // through the empty alternation).
  uint32_t Calendrier(uint32_t ARang, std::initializer_list<uint32_t> APeriodes = {}) {
    const uint32_t c = CalendrierEssai(Base->Calendriers, Nom(u"CAL").c_str(),
                                       TypeModeleCalendrier::Personnalise, ARang);
    for (uint32_t p : APeriodes) RelationEssai(Base->Relations, Initiaux.AlternanceVide, p, c);
    return c;
  }
  uint32_t Periode(const TypeDomaine& ADomaine) {
    return PeriodeEssai(Base->Periodes, Nom(u"PER").c_str(), ADomaine);
  }

  uint32_t Classe(TypeGenreNotation AGenre = TypeGenreNotation::Aucun) {
    TypeClasse r;
    Base->Classes->InitialiserArticle(&r);
    r.Nom = Nom(u"CLASSE");
    r.GenreNotation = AGenre;
    return Base->Classes->CreerArticle(r);
  }
  uint32_t Partition(uint32_t AClasse) {
    TypePartition r;
    Base->Partitions->InitialiserArticle(&r);
    r.Nom = Nom(u"PARTITION");
    r.NumeroClasse = AClasse;
    return Base->Partitions->CreerArticle(r);
  }
  uint32_t Partie(uint32_t AClasse, uint32_t APartition) {
    TypePartieDeClasse r;
    Base->Parties->InitialiserArticle(&r);
    r.Nom = Nom(u"PARTIE");
    r.NumeroClasse = AClasse;
    r.NumeroPartition = APartition;
    return Base->Parties->CreerArticle(r);
  }
  // A simple course of that status (holding its own number as its father's)
  // with the resource over weeks 1 to 40.
  uint32_t CoursAvec(TypeStatutCours AStatut, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeCours c;
    Base->Cours->InitialiserArticle(&c);
    c.StatutCours = AStatut;
    c.Duree = 1;
    c.DomaineCours = SemainesEssai(1, 40);
    const uint32_t n = Base->Cours->CreerArticle(c);
    c = Base->Cours->Article(n);
    c.NumeroCoursPere = n;
    Base->Cours->Modifier(n, c);
    TypeRelationCoursRessource r;
    Base->RelationsCours->InitialiserArticle(&r);
    r.NumeroCours = n;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = SemainesEssai(1, 40);
    Base->RelationsCours->CreerArticle(r);
    return n;
  }

  // A name not used before in this test.
  UString Nom(const char16_t* APrefixe) { return UString(APrefixe) + U(std::to_string(++FNoms)); }

  TArticlesInitiauxEssai Initiaux;

 private:
  int32_t FNoms = 0;
};

}  // namespace tessaron::base_domaines_essai
