// The services declared in this folder through the harness of the declared
// services: each brings one case, how to fill two valid records of its table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/tests/HarnaisServicesDeclares.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"

namespace tessaron {
namespace harnais_services_declares {
namespace {

// A new course of that status, its references the test's shared rows.
uint32_t CoursDeStatut(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, TypeStatutCours AStatut) {
  TypeCours c;
  b->XiCours()->ValeursParDefaut(c);
  c.StatutCours = AStatut;
  c.DomaineCours.AjouterIntervalle(1, 40);
  return ARefs.Creer(b->XiCours(), c);
}

}  // namespace

const std::map<UString, TRemplir>& CasServicesDeclares() {
  using S = TypeStatutCours;
  static const std::map<UString, TRemplir> LCas = {
      {u"TServiceRelationConseilCoursMaintenu",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeRelationConseilCoursMaintenu*>(ARecord);
         // One council, a course of each record's own.
         (void)AVariante;
         r.NumeroCoursMaintenu = CoursDeStatut(b, LRefs, S::EnseignementNormal);
         LRefs.Completer(b->XiRelationConseilCoursMaintenu(), ARecord);
       }},
      // A substitute's course is labelled on any week.
      {u"TServiceRelationCoursEtiquette",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         TypeEtiquetteCours e;
         b->XiEtiquetteCours()->ValeursParDefaut(e);
         static int LRang = 0;
         e.Raison = (AVariante ? u"Sortie " : u"Visite ") + U(std::to_string(++LRang));
         e.OrigineCreation = OCEC_Utilisateur;
         auto& r = *static_cast<TypeRelationCoursEtiquette*>(ARecord);
         r.NumeroCours = CoursDeStatut(b, LRefs, S::EnseignementRemplacement);
         r.NumeroEtiquetteCours = LRefs.Creer(b->XiEtiquetteCours(), e);
         r.Semaine = AVariante ? 6 : 5;
       }},
      {u"TServiceRelationCoursSubstitut",
       [](TBaseXiSco* b, TReferencesRequisesEssai& LRefs, void* ARecord, int AVariante) {
         auto& r = *static_cast<TypeRelationCoursSubstitut*>(ARecord);
         r.NumeroCoursNormal = CoursDeStatut(b, LRefs, S::EnseignementNormal);
         r.NumeroCoursSubstitut = CoursDeStatut(b, LRefs, S::EnseignementRemplacement);
         r.Domaine = TypeDomaine();
         r.Domaine.AjouterIntervalle(AVariante ? 10 : 2, AVariante ? 12 : 4);
       }},
  };
  return LCas;
}

TS_HARNAIS_SERVICES_DECLARES("school/courses/");

}  // namespace harnais_services_declares
}  // namespace tessaron
