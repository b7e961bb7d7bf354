// The doubles of the services the class-council service calls and that the
// teaching folder does not build: the calendar events and the kept-course
// relations written in their tables, the council courses unplaced in the
// courses table, a course deleted with its relations, the substitutes and
// labels noted. Each call is noted in the journal; one named in its
// failures raises.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_CoursConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_RelationConseilCoursMaintenu.h"
#include "school/interfaces/life/ServiceSco_InternetEvenement.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron::essai_conseils {

using essai_structure::TDouble;

// Replaces the services that class councils call, so that a test can follow a council operation
// through both the journal and the tables. Each double notes the call first and then makes its
// change, if it has one; a failure planned on an entry's text therefore stops the call before
// anything is written. The substitute and label doubles only note. All of them share the base and
// journal given at registration.
class TEvenementsEssai : public TDouble, public TNonApplicable_IServiceInternetEvenement {
 public:
  TS_CLASSE(TEvenementsEssai, TDouble)
  TS_INTERFACES(IServiceInternetEvenement)
  using TDouble::TDouble;
  void CreerSurModele(TypeInternetEvenement& e, uint32_t& n) override {
    // The entry carries the agenda resource and not the event, whose number does not exist until
    // the next step.
    J->Noter("Evenement.CreerSurModele " + N(e.NumeroRessourceAgenda));
    n = B->XiInternetEvenement()->CreerArticle(e);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AEvenements,
                                   const TypeOptionOperationTableau&) override {
    // One entry per event, each just before its deletion: with {4, 9} and a failure planned on 9,
    // event 4 is already gone.
    for (uint32_t n : AEvenements) {
      J->Noter("Evenement.Supprimer " + N(n));
      B->XiInternetEvenement()->Supprimer(n);
    }
    return nullptr;
  }
};

class TMaintiensEssai : public TDouble, public TNonApplicable_IServiceRelationConseilCoursMaintenu {
 public:
  TS_CLASSE(TMaintiensEssai, TDouble)
  TS_INTERFACES(IServiceRelationConseilCoursMaintenu)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ARelations,
                                   const TypeOptionOperationTableau&) override {
    // Noted and deleted one at a time, so the journal gives the relation numbers and not a count;
    // an empty list leaves no entry.
    for (uint32_t n : ARelations) {
      J->Noter("Maintien.Supprimer " + N(n));
      B->XiRelationConseilCoursMaintenu()->Supprimer(n);
    }
    return nullptr;
  }
};

// Unplaced as the council-course service does: a locked one when forced.
class TCoursConseilEssai : public TDouble, public TNonApplicable_IServiceCoursConseilDeClasse {
 public:
  TS_CLASSE(TCoursConseilEssai, TDouble)
  TS_INTERFACES(IServiceCoursConseilDeClasse)
  using TDouble::TDouble;
  void Depositionner(uint32_t c, bool AForcer) override {
    // The suffix is part of the text: forcing course 7 notes "Depositionner 7 force", and a
    // planned failure must name it in full.
    J->Noter("Depositionner " + N(c) + (AForcer ? " force" : ""));
    TypeCours x = B->XiCours()->Article(c);
    // A locked course is left as it is without an error. The call has already been noted, so an
    // entry alone does not prove that the course was unplaced.
    if (x.Etat == TypeEtatCours::Impose && !AForcer) return;
    x.Etat = TypeEtatCours::APoser;
    // 0xFFFF marks a course without a place; state and place change together, as the tests check
    // both.
    x.Place = 0xFFFF;
    B->XiCours()->Modifier(c, x);
  }
};

class TCoursEssai : public TDouble, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TCoursEssai, TDouble)
  TS_INTERFACES(IServiceCours)
  using TDouble::TDouble;
  TypeRefus SupprimerCours(const TypeDateEffet&, uint32_t c,
                           const TypeOptionsSuppressionCours&) override {
    J->Noter("Cours.Supprimer " + N(c));
    // Relations go before the course, so none is left naming a deleted one.
    for (uint32_t n : B->XiRelationCoursRessource()->ListerRelationsDuCours(c))
      B->XiRelationCoursRessource()->Supprimer(n);
    B->XiCours()->Supprimer(c);
    // A default refusal is returned in every case; this double never declines a deletion.
    return {};
  }
};

class TSubstitutsEssai : public TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  // Answers true without changing any substitute; the domain and the last number are neither used
  // nor noted.
  bool EnleverDomaineSubstitutSaufVerrouille(uint32_t c, const TypeDomaine&, uint32_t) override {
    J->Noter("EnleverDomaineSubstitut " + N(c));
    return true;
  }
};

class TEtiquetagesEssai : public TDouble, public TNonApplicable_IServiceRelationCoursEtiquette {
 public:
  TS_CLASSE(TEtiquetagesEssai, TDouble)
  TS_INTERFACES(IServiceRelationCoursEtiquette)
  using TDouble::TDouble;
  // The cancellation state is not looked at: each call is noted, whatever the course.
  void SupprimerSiCoursNonAnnule(uint32_t c, const TypeDomaineHebdomadaire&) override {
    J->Noter("SupprimerSiCoursNonAnnule " + N(c));
  }
};

// The doubles on AListe, each unless the list already serves its interface.
inline void InscrireDoublesConseils(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                                    essai_structure::TJournal* AJournal) {
  using essai_structure::InscrireDouble;
  // A test that wants another implementation of one of these interfaces must put it on the list
  // before this call.
  InscrireDouble<IServiceInternetEvenement, TEvenementsEssai>(AListe, ABase, AJournal);
  InscrireDouble<IServiceRelationConseilCoursMaintenu, TMaintiensEssai>(AListe, ABase, AJournal);
  InscrireDouble<IServiceCoursConseilDeClasse, TCoursConseilEssai>(AListe, ABase, AJournal);
  InscrireDouble<IServiceCours, TCoursEssai>(AListe, ABase, AJournal);
  InscrireDouble<IServiceSubstitut, TSubstitutsEssai>(AListe, ABase, AJournal);
  InscrireDouble<IServiceRelationCoursEtiquette, TEtiquetagesEssai>(AListe, ABase, AJournal);
}

}  // namespace tessaron::essai_conseils
