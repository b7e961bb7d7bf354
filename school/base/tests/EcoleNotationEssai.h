// A school base for the tests of the grading queries: a school year from
// 1 September 2025 to 3 July 2026 with its stored period boundaries, and
// short makers of classes, groups, pupils and their memberships, grading
// services (subject, part and sub-services), periods, assessments and
// grades. Required references are pointed at shared rows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "school/base/FabriqueRequetesSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_SousMatiere.h"

namespace tessaron {

// Fills a base row by row for a test: nearly every maker goes through Creer and returns the number
// of the new row, which the next makers take as a reference. Rows are therefore made from the top
// down: classes before groups and memberships, a service before its parts, sub-services and
// assessments, an assessment before its grades. The constructor sets only the dates of the year.
// The period rows exist, and T1 to Annee are non-zero, only once the test has called PeriodesStd.
class TEcoleNotationEssai : public ::testing::Test {
 protected:
  // Dates are whole day numbers, so 45901 + 90 = 45991. The first semester ends between the first
  // two term ends, which lets a date such as 46060 fall in the second term and the second
  // semester.
  static constexpr double KDebut = 45901;  // 1 September 2025
  static constexpr double KFinT1 = 45991;  // 30 November
  static constexpr double KFinS1 = 46050;  // 28 January 2026
  static constexpr double KFinT2 = 46100;  // 19 March
  static constexpr double KFin = 46206;    // 3 July

  TEcoleNotationEssai() {
    TParametresAnnee* p = Base->ParametresAnnee();
    p->SetPremiereDate(KDebut);
    p->SetDerniereDate(KFin);
    // Indices 0 to 2 are the term ends, 3 and 4 the semester ends, in the order of the slots used
    // by PeriodesStd. The third term and the second semester both end with the year.
    p->SetDateFinPeriodeNotation(0, KFinT1);
    p->SetDateFinPeriodeNotation(1, KFinT2);
    p->SetDateFinPeriodeNotation(2, KFin);
    p->SetDateFinPeriodeNotation(3, KFinS1);
    p->SetDateFinPeriodeNotation(4, KFin);
  }

  template <class T, class F>
  uint32_t Creer(TXiClientServeur<T>* ATable, F AAffecter) {
    // The defaults are set first so that AAffecter can override them, and Refs receives the row
    // last, with the references chosen by the caller already in it.
    T r;
    ATable->InitialiserArticle(&r);
    AAffecter(r);
    return Refs.Creer(ATable, r);
  }
  uint32_t Classe(const char16_t* ANom,
                  TypeGenreNotation AGenre = TypeGenreNotation::Trimestrielle) {
    return Creer(Base->XiClasse(), [&](TypeClasse& c) {
      c.Nom = ANom;
      c.GenreNotation = AGenre;
    });
  }
  // A group drawn from whole classes.
  uint32_t Groupe(const char16_t* ANom, std::initializer_list<uint32_t> AClasses) {
    // The group comes first because each component row needs its number. An empty list gives a
    // group without components, and a class given twice gets two rows.
    const uint32_t g =
        Creer(Base->XiGroupe(), [&](TypeGroupe& r) { r.NomKIV = r.NomMALVERO = ANom; });
    for (uint32_t c : AClasses)
      Creer(Base->XiRelationGroupeComposante(), [&](TypeRelationGroupeComposante& r) {
        r.NumeroGroupe = g;
        r.NumeroComposante = c;
        r.GenreComposante = TypeGenreRessource::Classe;
      });
    return g;
  }
  uint32_t Eleve(const char16_t* ANom) {
    return Creer(Base->XiEleve(), [&](TypeEleve& e) { e.Nom = ANom; });
  }
  // Adds one membership and checks neither overlap nor the order of the dates. A pupil who changes
  // class takes two calls, for example KDebut to KFinT1 in one and KFinT1 + 1 to KFin in the
  // other.
  void Dans(uint32_t AEleve, uint32_t AClasse, double ADebut, double AFin) {
    Creer(Base->XiRelationRessourceEleve(), [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = AClasse;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }

  // A subject service of a new subject, its own root.
  uint32_t ServiceMatiere(const char16_t* ALibelle, uint32_t AClasse, uint32_t AGroupe,
                          uint32_t AProfesseur = 0) {
    const uint32_t m = Creer(Base->XiMatiere(), [&](TypeMatiere& r) {
      r.Libelle = ALibelle;
      // The suffix keeps codes apart when labels repeat: the first subject gets '0', the eleventh
      // ':' (48 + 10). It comes round again after 40 subjects.
      r.Code = ALibelle + UString(1, char16_t(u'0' + (Rang++ % 40)));
    });
    TXiService* t = Base->XiService();
    const uint32_t n = Creer(t, [&](TypeService& s) {
      s.GenreService = GS_Matiere;
      s.NumeroMatiere = m;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      // Without a teacher the field keeps its initial value, and Refs receives it that way.
      if (AProfesseur) s.NumeroProfesseur = AProfesseur;
    });
    // A second pass is needed because the row can name itself as parent only once it has been
    // created and has its Ident.
    TypeService s = t->Article(n);
    s.IdentServicePere = s.Ident;
    t->Modifier(n, s);
    return n;
  }
  // The part of a whole-group service for a class.
  uint32_t ServicePartie(uint32_t AServiceDeGroupe, uint32_t AClasse) {
    TXiService* t = Base->XiService();
    // Subject, group and teacher are copied from the group's service, so that only the class and
    // the parent differ. The parent is the service passed in, not that service's own parent.
    const TypeService p = t->Article(AServiceDeGroupe);
    return Creer(t, [&](TypeService& s) {
      s.GenreService = GS_Matiere;
      s.NumeroMatiere = p.NumeroMatiere;
      s.NumeroGroupe = p.NumeroGroupe;
      s.NumeroProfesseur = p.NumeroProfesseur;
      s.NumeroClasse = AClasse;
      s.IdentServicePere = p.Ident;
    });
  }
  // A sub-service of a new sub-subject under a service.
  uint32_t SousService(uint32_t APere, const char16_t* ALibelle, uint32_t AProfesseur = 0) {
    TXiService* t = Base->XiService();
    const TypeService p = t->Article(APere);
    const uint32_t m = Creer(Base->XiSousMatiere(), [&](TypeSousMatiere& r) {
      r.Libelle = ALibelle;
      // APere has to be a subject service: under a sub-service, NumeroMatiere would hold a
      // sub-subject number and the mother would be wrong.
      r.NumeroMatiereMere = p.NumeroMatiere;
    });
    return Creer(t, [&](TypeService& s) {
      s.GenreService = GS_SousMatiere;
      // For this kind of service the field holds the number of the sub-subject, not that of a
      // subject.
      s.NumeroMatiere = m;
      s.NumeroClasse = p.NumeroClasse;
      s.NumeroGroupe = p.NumeroGroupe;
      // A zero teacher means the parent's teacher, unlike in ServiceMatiere, where the field is
      // left alone.
      s.NumeroProfesseur = AProfesseur ? AProfesseur : p.NumeroProfesseur;
      s.IdentServicePere = p.Ident;
    });
  }
  uint32_t Professeur(const char16_t* ANom) {
    return Creer(Base->XiProfesseur(), [&](TypeProfesseur& p) { p.Nom = ANom; });
  }

  // The six predefined periods, registered in their slots, without dates
  // of their own.
  void PeriodesStd() {
    using T = TypeNotationTrimestrielle;
    using S = TypeNotationSemestrielle;
    const TypeGenreNotation Tri = TypeGenreNotation::Trimestrielle,
                            Sem = TypeGenreNotation::Semestrielle;
    // Creates the row, then registers its number under the slot. A second call of PeriodesStd
    // would add six more rows and move the slots and members to them.
    const auto Std = [&](int32_t ASlot, TypeOrigineCreationPeriodeNotation AOrigine,
                         const char16_t* ALibelle, TypePeriodeDeNotation AInfos) {
      const uint32_t n = Creer(Base->XiPeriodeNotation(), [&](TypePeriodeNotation& p) {
        p.OrigineCreation = AOrigine;
        p.Libelle = ALibelle;
        p.InfosPeriodeNotation = AInfos;
        p.DateDebut = p.DateFin = 0;
      });
      Base->XiPeriodeNotation()->SetNumeroStd(ASlot, n);
      return n;
    };
    // The three values are the kind, the term and the semester. The one that does not match the
    // kind stays at its first value: Trimestre 3 carries Semestre1, and both semesters carry
    // Trimestre1.
    T1 = Std(0, OCPN_Pre_Trimestre1, u"Trimestre 1", {Tri, T::Trimestre1, S::Semestre1});
    T2 = Std(1, OCPN_Pre_Trimestre2, u"Trimestre 2", {Tri, T::Trimestre2, S::Semestre1});
    T3 = Std(2, OCPN_Pre_Trimestre3, u"Trimestre 3", {Tri, T::Trimestre3, S::Semestre1});
    S1 = Std(3, OCPN_Pre_Semestre1, u"Semestre 1", {Sem, T::Trimestre1, S::Semestre1});
    S2 = Std(4, OCPN_Pre_Semestre2, u"Semestre 2", {Sem, T::Trimestre1, S::Semestre2});
    Annee = Std(5, OCPN_Pre_Annuelle, u"Année",
                {TypeGenreNotation::Annuelle, T::Trimestre1, S::Semestre1});
  }
  // False also writes a row, which differs from having no row at all. Each call adds one, even if
  // the pair already exists.
  void ActiverService(uint32_t AService, uint32_t APeriode, bool AActif) {
    Creer(Base->XiRelationPeriodeNotationService(), [&](TypeRelationPeriodeNotationService& r) {
      r.NumeroService = AService;
      r.NumeroPeriodeNotation = APeriode;
      r.PeriodeActive = AActif;
    });
  }
  // Grades closed for the class in the period.
  void Cloturer(uint32_t AClasse, uint32_t APeriode) {
    TXiRelationPeriodeNotationClasse* t = Base->XiRelationPeriodeNotationClasse();
    // An existing row is updated and keeps its other fields; zero means none was found. Closing
    // twice therefore leaves a single row for the class and period.
    const uint32_t n = t->ChercherRelation(AClasse, APeriode);
    if (n) {
      TypeRelationPeriodeNotationClasse r = t->Article(n);
      r.NoteCloturee = true;
      t->Modifier(n, r);
      return;
    }
    Creer(t, [&](TypeRelationPeriodeNotationClasse& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPeriodeNotation = APeriode;
      r.NoteCloturee = true;
    });
  }

  // Creates the assessment alone, without a period; Attacher makes that link.
  uint32_t Devoir(uint32_t AService, double ADate, bool AVerrouille = false) {
    return Creer(Base->XiDevoir(), [&](TypeDevoir& d) {
      d.NumeroService = AService;
      d.DateDevoir = ADate;
      d.Verrouille = AVerrouille;
    });
  }
  // One call for each service and period. The service may differ from the assessment's own, since
  // nothing here compares them.
  uint32_t Attacher(uint32_t ADevoir, uint32_t AService, uint32_t APeriode) {
    return Creer(Base->XiRelationDevoirService(), [&](TypeRelationDevoirService& r) {
      r.NumeroDevoir = ADevoir;
      r.NumeroService = AService;
      r.NumeroPeriodeNotationPrincipale = APeriode;
    });
  }
  // The grade is stored as the integer given, without any scaling.
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve, uint16_t ANote) {
    return Creer(Base->XiNoteDEleve(), [&](TypeNoteDEleve& n) {
      n.NumeroDevoir = ADevoir;
      n.NumeroEleve = AEleve;
      n.Note = ANote;
    });
  }

  // Copies the set in its iteration order, so that a test can compare it with a plain vector.
  static std::vector<uint32_t> Liste(const TypeEnsembleCardinal& AEnsemble) {
    std::vector<uint32_t> r;
    for (uint32_t n : AEnsemble) r.push_back(n);
    return r;
  }

  // Declared before Refs, so it is built first and destroyed after it.
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  uint32_t T1 = 0, T2 = 0, T3 = 0, S1 = 0, S2 = 0, Annee = 0;
  int Rang = 0;
};

}  // namespace tessaron
