// A small timetable for the tests of the course verifiers: a school base
// whose year starts on Monday 1 September 2025 over 40 weeks, with nested
// test transactions and every service the program registers
// (CreerServicesInscrits); two classes sharing a group, teachers and placed
// courses made on demand. Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/ServicesInscrits.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron::essai {

using TRessourceCours = std::pair<TypeGenreRessource, uint32_t>;

// The availabilities, which a later subsystem serves: a change of the
// frequencies asks nothing of them here.
class TDisponibilitesEssai : public essai_structure::TDouble,
                             public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceDisponibilite)
  using TDouble::TDouble;
  // Nothing is noted or written, so a test that changes the frequencies can't see from this double
  // that the availabilities were told.
  void MettreAJourIndisponibilitesSurChangementDomainesFrequences(
      const std::vector<TypeDomaine>&, const std::vector<TypeDomaine>&) override {}
};

// The year's parameters, a later subsystem's: the frequencies written as
// the service will; Deposes courses said unplaced by a change of them.
class TParametresAnneeEssai : public essai_structure::TDouble,
                              public TNonApplicable_IServiceParametresAnnee {
 public:
  TS_CLASSE(TParametresAnneeEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceParametresAnnee)
  using TDouble::TDouble;
  // The domain goes straight into the base's own parameters, at the index given by the numeric
  // value of the frequency. The last argument is ignored, and no course is looked at or moved
  // here.
  void ModifierDomainesFrequences(const TypeFrequencePlace& f, const TypeDomaine& d,
                                  bool) override {
    B->ParametresAnnee()->SetDomaineFrequence(int32_t(f), d);
  }
  // The domains passed in play no part in the answer: the count is whatever the test put in
  // Deposes beforehand.
  int32_t VerifierCoursSurChangementFrequences(const std::vector<TypeDomaine>&,
                                               const std::vector<TypeDomaine>&, bool) override {
    return Deposes;
  }
  // Static, so a test can set it without having the double in hand. The value outlives the
  // fixture: a test that sets 2 leaves 2 to the next test in the same process unless it puts back
  // 0.
  inline static int32_t Deposes = 0;
};

// The absences' service, reduced to one call that is accepted without effect: no cancellation
// record appears in the base through it.
class TAbsencesEssai : public essai_structure::TDouble,
                       public TNonApplicable_IServiceAbsenceRessource {
 public:
  TS_CLASSE(TAbsencesEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceAbsenceRessource)
  using TDouble::TDouble;
  void CreerLesAnnulationsCoursManquantesDues() override {}
};

// Sets up the base, its transactions and its services in the constructor, then hands out record
// numbers from small factories. Tests chain them: classes first, then a group over them, then
// courses naming teachers, classes or groups as resources.
class TEmploiDuTempsVerifieEssai {
 public:
  TEmploiDuTempsVerifieEssai() {
    TParametresAnnee* a = Base->ParametresAnnee();
    a->SetPremiereDate(EncoderDate(2025, 9, 1));
    // The last day is included, hence the minus one: 7 * 40 - 1 = 279 days after Monday 1
    // September 2025 is Sunday 7 June 2026, which closes the 40th whole week.
    a->SetDerniereDate(EncoderDate(2025, 9, 1) + (7.0 * 40 - 1));
    // The base is given plain addresses of members of this object, here and on the next line; the
    // destructor takes both back.
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesInscrits(&Proxies, nullptr, &*Base);
    // The doubles go into the same proxy list as the program's services and share one journal, so
    // a test reads their calls in a single sequence.
    essai_structure::InscrireDoublesClasses(&Proxies, &*Base, &Journal);
    essai_structure::InscrireDouble<IServiceDisponibilite, TDisponibilitesEssai>(&Proxies, &*Base,
                                                                                 &Journal);
    essai_structure::InscrireDouble<IServiceParametresAnnee, TParametresAnneeEssai>(
        &Proxies, &*Base, &Journal);
    essai_structure::InscrireDouble<IServiceAbsenceRessource, TAbsencesEssai>(&Proxies, &*Base,
                                                                              &Journal);
    essai_structure::PreparerClasses(&*Base, Refs);
    essai_structure::PreparerContratParDefaut(&*Base, Refs);
    TypeAlternance v;
    Base->XiAlternance()->ValeursParDefaut(v);
    // An alternation is created with the origin OCA_Vide, and its number is then recorded as the
    // standard one for that origin. The two steps go together: the record has to exist before its
    // number can be recorded.
    v.Code = u"V";
    v.OrigineCreation = OCA_Vide;
    Base->XiAlternance()->SetNumeroStd(OCA_Vide, Base->XiAlternance()->CreerArticle(v));
    // Cours copies this model and Relier reads its subject and alternation, so it has to be
    // complete before the first course is made.
    Modele = Base.CoursValide();
    // Both weeks are chosen, to agree with the SemaineAB period that Cours gives to its courses.
    Modele.ChoixSemaine = {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
    // The model's subject is also declared to be the base's empty subject, so courses made by
    // Cours carry that subject unless a test changes Modele.
    Base->XiMatiere()->SetNumeroMatiereVide(Modele.NumeroMatiere);
  }
  ~TEmploiDuTempsVerifieEssai() {
    // The base is detached before the members die. Journal is declared after Proxies and would
    // therefore be destroyed first; emptying the list here drops the services while the journal
    // and the base they were given still exist.
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
    Proxies.Vider();
  }
  // A copy would leave its base pointing at the proxies and transactions of the first object.
  TEmploiDuTempsVerifieEssai(const TEmploiDuTempsVerifieEssai&) = delete;
  TEmploiDuTempsVerifieEssai& operator=(const TEmploiDuTempsVerifieEssai&) = delete;

  TBaseXiSco* B() { return &*Base; }
  uint32_t Professeur() {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    // One counter serves teachers, classes and groups, so names don't repeat: a teacher, a class
    // and a group made in that order are P1, C2 and G3.
    p.Nom = u"P" + U(std::to_string(++FNoms));
    return Refs.Creer(Base->XiProfesseur(), p);
  }
  uint32_t Classe() {
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"C" + U(std::to_string(++FNoms));
    return Refs.Creer(Base->XiClasse(), c);
  }
  // A group of those classes (none: a group without components).
  uint32_t Groupe(std::initializer_list<uint32_t> AClasses) {
    TypeGroupe g;
    Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = u"G" + U(std::to_string(++FNoms));
    // Both name fields get the same text, so a group reads the same whichever of them a verifier
    // uses.
    g.NomMALVERO = g.NomKIV;
    const uint32_t n = Refs.Creer(Base->XiGroupe(), g);
    // One relation record per listed class. Groupe({a, b}) writes one group and two relations; a
    // class listed twice would get two relations, as nothing here filters repeats.
    for (uint32_t c : AClasses) {
      TypeRelationGroupeComposante r;
      Base->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = n;
      r.GenreComposante = TypeGenreRessource::Classe;
      r.NumeroComposante = c;
      Base->XiRelationGroupeComposante()->CreerArticle(r);
    }
    return n;
  }
  // Links a resource to a course over the given weeks. Called directly, it can add a resource for
  // fewer weeks than the course has, or one that clashes with another course.
  void Relier(uint32_t ACours, TRessourceCours AR, const TypeDomaine& ASemaines) {
    TypeRelationCoursRessource x;
    Base->XiRelationCoursRessource()->ValeursParDefaut(x);
    x.NumeroCours = ACours;
    x.GenreRessource = AR.first;
    x.NumeroRessource = AR.second;
    // Subject and alternation come from Modele, not from the course's record. A test that changes
    // Modele between Cours and Relier gets a link that differs from its course.
    x.NumeroMatiere = Modele.NumeroMatiere;
    x.NumeroAlternance = Modele.NumeroAlternance;
    x.DomaineRelation = ASemaines;
    Base->XiRelationCoursRessource()->CreerArticle(x);
  }
  // A placed course at week place APlace over ASemaines, with those
  // resources.
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                 std::initializer_list<TRessourceCours> AR,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    // Works on a copy, so the status, place and weeks of one course don't leak into the next.
    TypeCours c = Modele;
    c.StatutCours = AStatut;
    c.Place = APlace;
    c.Duree = ADuree;
    // The potential weeks equal the actual ones; a test that needs them to differ has to modify
    // the record afterwards.
    c.DomaineCours = ASemaines;
    c.DomainePotentiel = ASemaines;
    // The state is written directly as placed, without going through a placement service, so
    // overlapping courses can be made on purpose.
    c.Etat = TypeEtatCours::Pose;
    c.Periode = TypeGenrePeriode::SemaineAB;
    const uint32_t n = Base->XiCours()->CreerArticle(c);
    // The links need the number of the course, so they follow its creation. Each resource is
    // linked for all the weeks of the course.
    for (const TRessourceCours& r : AR) Relier(n, r, ASemaines);
    return n;
  }
  std::vector<uint32_t> Classes() { return Base->XiClasse()->GetNumerosArticles(); }

  // Declared before Base, so the fixed date is in place while the base is built and until after it
  // is destroyed. The day is the first of the school year, whatever the machine's clock says.
  TSourceAujourdhuiModele Aujourdhui{[] { return EncoderDate(2025, 9, 1); }};
  TBaseScoEssai Base;
  // Built from the address of Base, which is why it must stay declared after it.
  IPtr<TBaseTransScoEssai> Transactions = Nouveau<TBaseTransScoEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  essai_structure::TJournal Journal;
  TypeCours Modele;

 private:
  int32_t FNoms = 0;
};

}  // namespace tessaron::essai
