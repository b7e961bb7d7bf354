// The services declared in this folder through the harness of the declared
// services: each brings one case, how to fill two valid records of its table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/tests/HarnaisServicesDeclares.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_AnneePrecedente.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_AutorisationPersonnel.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/TableSco_InformationBase.h"

namespace tessaron {
namespace services_declares_test {
namespace {

using harnais_services_declares::TRemplir;

// The counter is shared by all the fill functions and grows at each call, so two records never get
// the same label even with the same AVariante: "login-a1" may be followed by "login-a2".
UString Rang() {
  static int LRang = 0;
  return U(std::to_string(++LRang));
}

// ARecord arrives untyped and the cast is unchecked, so the function must be paired in the map
// below with the service whose table holds this record type. AVariante 0 and 1 give records that
// differ in every field set here.
void RemplirAuthentifiant(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  auto& r = *static_cast<TypeAuthentifiant*>(ARecord);
  r.Login.SetEnClair((AVariante ? u"login-b" : u"login-a") + Rang());
  r.MotDePasse.SetEnClair(AVariante ? u"Mdp-2" : u"Mdp-1");
  r.MasquerMDP = AVariante != 0;
  r.DateModifMDP = AVariante ? 41000 : 40000;
}

// Entries of operations that are no creation (a creation entry empties the
// journal).
void RemplirInformationBase(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  auto& r = *static_cast<TypeInformationBase*>(ARecord);
  r.Operation = AVariante ? IBO_ImportMaquette : IBO_Conversion;
  r.ResultatOperation = AVariante ? IBR_Echec : IBR_Ok;
  r.ComplementInfo = AVariante ? u"b" : u"a";
}

void RemplirAnneePrecedente(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord, int AVariante) {
  auto& r = *static_cast<TypeAnneePrecedente*>(ARecord);
  r.Libelle = (AVariante ? u"2023-2024 " : u"2024-2025 ") + Rang();
  // Each variant has its first date before its last, and the two years do not overlap: 45170 to
  // 45500 lies wholly before 45536 to 45870.
  r.PremiereDate = AVariante ? 45170 : 45536;
  r.DerniereDate = AVariante ? 45500 : 45870;
}

void RemplirBasesProfesseurs(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, void* ARecord,
                             int AVariante) {
  auto& r = *static_cast<TypeBasesProfesseurs*>(ARecord);
  TypeProfesseur p;
  // The defaults come before the name, since filling them afterwards could overwrite it.
  b->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"PROF " + Rang();
  // The record needs a professor that exists in the base, so one is created first and its number
  // stored. Each call creates another, so two records never share a professor.
  r.NumeroProfesseur = ARefs.Creer(b->XiProfesseur(), p);
  r.NoGeneration = AVariante ? 2 : 1;
  r.Vecteur = AVariante ? VBP_Disquette : VBP_Email;
  // The two entries are filled differently: the export one gets a count and a date, the import one
  // just the name of who ran it. Fields not set here keep what the caller put in the record.
  r.InfosRecuperees[ExportBaseProfesseur].NbNotes = AVariante ? 20 : 10;
  r.InfosRecuperees[ExportBaseProfesseur].Date = AVariante ? 45001 : 45000;
  r.InfosRecuperees[ImportBaseProfesseur].NomExecuteur = AVariante ? u"B" : u"A";
}

// Two users' profiles, apart in their label and logout settings.
void RemplirAutorisationPersonnel(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord,
                                  int AVariante) {
  auto& r = *static_cast<TypeAutorisationPersonnel*>(ARecord);
  r.OrigineCreation = OCAPe_Utilisateur;
  r.Libelle = (AVariante ? u"Profil B " : u"Profil A ") + Rang();
  r.DeconnexionAuto = AVariante != 0;
  // The delay is set in both variants, including variant 0, where automatic logout is off and the
  // delay is 300.
  r.DelaiDeconnexion = AVariante ? 600 : 300;
}

void RemplirAutorisationProfesseur(TBaseXiSco*, TReferencesRequisesEssai&, void* ARecord,
                                   int AVariante) {
  // The fields match those of the staff profile, but the record type and the origin constant are
  // this table's own, so one function cannot serve both services.
  auto& r = *static_cast<TypeAutorisationProfesseur*>(ARecord);
  r.OrigineCreation = OCAPr_Utilisateur;
  r.Libelle = (AVariante ? u"Profil B " : u"Profil A ") + Rang();
  r.DeconnexionAuto = AVariante != 0;
  r.DelaiDeconnexion = AVariante ? 600 : 300;
}

}  // namespace
}  // namespace services_declares_test

namespace harnais_services_declares {

// Built at the first call and kept until the program ends, so the returned reference stays valid.
// A new entry pairs the class name of a service with a function that casts to that service's
// record type.
const std::map<UString, TRemplir>& CasServicesDeclares() {
  static const std::map<UString, TRemplir> r = {
      {u"TServiceAuthentifiant", &services_declares_test::RemplirAuthentifiant},
      {u"TServiceAutorisationPersonnel", &services_declares_test::RemplirAutorisationPersonnel},
      {u"TServiceAutorisationProfesseur", &services_declares_test::RemplirAutorisationProfesseur},
      {u"TServiceInformationBase", &services_declares_test::RemplirInformationBase},
      {u"TServiceAnneePrecedente", &services_declares_test::RemplirAnneePrecedente},
      {u"TServiceBasesProfesseurs", &services_declares_test::RemplirBasesProfesseurs},
  };
  return r;
}

TS_HARNAIS_SERVICES_DECLARES("school/settings/");

}  // namespace harnais_services_declares
}  // namespace tessaron
