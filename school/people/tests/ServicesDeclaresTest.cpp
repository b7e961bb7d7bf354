// The services declared in this folder through the harness of the declared
// services: each brings one case, how to fill two valid records of its table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/tests/HarnaisServicesDeclares.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_Grade.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/people/tests/ArticlesProfesseursEssai.h"

namespace tessaron {
namespace services_declares_test {
namespace {

using harnais_services_declares::TRemplir;

// Two teachers that differ in every field a plain operation sets, each
// with a civility, a constraints record and logins of his own.
void RemplirProfesseur(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                       int AVariante) {
  static int LRang = 0;
  const UString s = U(std::to_string(++LRang));
  auto& r = *static_cast<TypeProfesseur*>(ARecord);
  TypeCivilite c;
  b->XiCivilite()->ValeursParDefaut(c);
  c.Nom = u"Civilité " + s;
  r.NumeroCivilite = ARefs.Creer(b->XiCivilite(), c);
  r.Nom = (AVariante ? u"Martin" : u"Durand") + s;
  r.Prenom = AVariante ? u"Anne" : u"Paul";
  r.AbreviationNom = AVariante ? u"MA" : u"DP";
  r.Infos = AVariante ? u"b" : u"a";
  r.Diplome = AVariante ? u"agrégation" : u"capes";
  r.Commentaire = AVariante ? u"deux" : u"un";
  r.NumeroInsee = AVariante ? u"2" : u"1";
  r.NomJeuneFille = AVariante ? u"Petit" : u"";
  r.NUMEN = AVariante ? u"N2" : u"N1";
  r.IDNathan = AVariante ? u"I2" : u"I1";
  r.DateNaissance = AVariante ? 30000 : 29000;
  r.DestinataireInfosGenerales = AVariante != 0;
  r.DestinataireInfosParent = AVariante != 0;
  r.ConsultationCDTAutorisee = AVariante != 0;
  r.ParametresInternet = AVariante ? u"p2" : u"p1";
  essai_professeur::CompleterProfesseur(b, r);
}

// A group copy's weekly booking of a room, or a user copy's deletion of
// another room's courses.
void RemplirPrecisionDroit(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                           int AVariante) {
  static int LRang = 0;
  const UString n = U(std::to_string(++LRang));
  auto& r = *static_cast<TypePrecisionDroit*>(ARecord);
  TypeSalle s;
  b->XiSalle()->ValeursParDefaut(s);
  s.Nom = u"Salle " + n;
  r.Genre = AVariante ? GPD_SuppressionCours : GPD_ReservationSalleHebdo;
  r.Sur = {.Genre = GPDS_Salle, .NumeroSur = ARefs.Creer(b->XiSalle(), s)};
  if (AVariante) {
    TypeCopieUtilisateur u;
    b->XiCopieUtilisateur()->ValeursParDefaut(u);
    u.Nom = u"Utilisateur " + n;
    r.Pour = {.Genre = GPDP_Utilisateur, .NumeroPour = ARefs.Creer(b->XiCopieUtilisateur(), u)};
  } else {
    TypeCopieGroupeUtilisateur g;
    b->XiCopieGroupeUtilisateur()->ValeursParDefaut(g);
    g.Nom = u"Groupe " + n;
    r.Pour = {.Genre = GPDP_GroupeUtilisateur,
              .NumeroPour = ARefs.Creer(b->XiCopieGroupeUtilisateur(), g)};
  }
}

// Two labels of one reference table, distinct in every test.
UString LibelleUnique(int AVariante) {
  static int LRang = 0;
  return (AVariante ? u"Second " : u"Premier ") + U(std::to_string(++LRang));
}

void RemplirFonctionPersonnel(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord,
                              int AVariante) {
  auto& r = *static_cast<TypeFonctionPersonnel*>(ARecord);
  r.Nom = LibelleUnique(AVariante);
  r.GenreFonction = AVariante ? FP_VieScolaire : FP_Direction;
}
void RemplirGrade(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  static_cast<TypeGrade*>(ARecord)->Libelle = LibelleUnique(AVariante);
}
void RemplirPole(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  static_cast<TypePoleDisciplinaire*>(ARecord)->Libelle = LibelleUnique(AVariante);
}

void RemplirDiscipline(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  auto& r = *static_cast<TypeDiscipline*>(ARecord);
  r.Nom = LibelleUnique(AVariante);
  r.Libelle = AVariante ? u"deux" : u"un";
}
void RemplirDisciplineGEP(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  auto& r = *static_cast<TypeDisciplineGEP*>(ARecord);
  r.Nom = LibelleUnique(AVariante);
  r.Libelle = AVariante ? u"deux" : u"un";
}

}  // namespace
}  // namespace services_declares_test

namespace harnais_services_declares {

const std::map<UString, TRemplir>& CasServicesDeclares() {
  static const std::map<UString, TRemplir> r = {
      {u"TServiceProfesseur", &services_declares_test::RemplirProfesseur},
      {u"TServicePhotoProfesseur", &services_declares_test::RemplirProfesseur},
      {u"TServicePrecisionDroit", &services_declares_test::RemplirPrecisionDroit},
      {u"TServiceFonctionPersonnel", &services_declares_test::RemplirFonctionPersonnel},
      {u"TServiceGrade", &services_declares_test::RemplirGrade},
      {u"TServicePoleDisciplinaire", &services_declares_test::RemplirPole},
      {u"TServiceDiscipline", &services_declares_test::RemplirDiscipline},
      {u"TServiceIntegriteDiscipline", &services_declares_test::RemplirDiscipline},
      {u"TServiceDisciplineGEP", &services_declares_test::RemplirDisciplineGEP},
  };
  return r;
}

TS_HARNAIS_SERVICES_DECLARES("school/people/");

}  // namespace harnais_services_declares
}  // namespace tessaron
