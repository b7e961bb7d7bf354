// The parameter services as the invocation layer sees them: the
// declarations and their interfaces (GUIDs, slots, arguments, rights,
// special authorisations), every one built over a base, and the frame's
// refusal of a declaration that does not fit its interface.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/interfaces/settings/ServiceSco_ParametresLibelle.h"
#include "school/model/settings/ParametresLibelle.h"
#include "school/settings/ServicesParametres.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace test_services_parametres {

using essai_structure::TEcoleEssai;

// One expected interface. Operations are numbered from slot 3, after the three base slots: with 15
// operations they fill slots 3 to 17, the method count is 18 and Derniere is the name at slot 17.
struct TInterfaceAttendue {
  const char16_t* Nom;
  const char16_t* Guid;
  int32_t Operations;  // slots 3 to 2 + Operations
  const char16_t* Derniere;
};

// The remote contract.
const TInterfaceAttendue KAttendues[] = {
    {u"TServiceParametresAbsenceEleve", u"{513FFA7E-934B-4AFF-8236-E5FD3BFA25DD}", 15,
     u"ModifierDureeAlerteMemo"},
    {u"TServiceParametresAnnee", u"{460FA07D-A477-4DE2-82CE-FE09F1DA631C}", 12,
     u"VerifierCoursSurChangementFrequences"},
    {u"TServiceParametresBrevet", u"{A4269208-7A9A-4EDB-B1BA-C9D488A4BA24}", 4,
     u"ModifierModeCalculEPSBrevet"},
    {u"TServiceParametresCalculateur", u"{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}", 23,
     u"ModifierIncompatibiliteMatiere2jours"},
    {u"TServiceParametresConfiguration", u"{6863822B-4D95-4C01-A239-280E8EFEE3B2}", 29,
     u"ModifierOptionsMaquetteLivretScolaireOfficiel"},
    {u"TServiceParametresContact", u"{530FA07D-A477-4DE2-82CE-FE09F1DA631B}", 1,
     u"ModifierIndicatifTelephonique"},
    {u"TServiceParametresExportNotanet", u"{4623A71E-AB61-4E32-9B3A-C884552D6D6C}", 2,
     u"ModifierOptionExportMMFacultative"},
    {u"TServiceParametresGEP", u"{38D736AF-920F-481D-974F-31558AC36F75}", 3,
     u"ModifierBaseCreeeAPartirDePROECO"},
    {u"TServiceParametresGrille", u"{ED765BCC-8A3D-48A7-AC51-601735673F8E}", 18,
     u"ModifierPlaceDemiJourneeAbsence"},
    {u"TServiceParametresIdentite", u"{429CF447-69F2-4723-B47A-11E232D59507}", 3,
     u"ModifierJpegCachet"},
    {u"TServiceParametresImportKiv", u"{C0953CBE-118A-446D-A6FF-6DCFC737D853}", 13,
     u"ModifierMisEnPause"},
    {u"TServiceParametresImpression", u"{727B437A-A58C-48AF-BBF2-71E47DC552C1}", 7,
     u"ModifierOptionsImpressionServiceBulletin"},
    {u"TServiceParametresLibelle", u"{6C6C1451-0190-4D22-87E0-EC9F467B4E52}", 2,
     u"ModifierLibelleSemaineB"},
    {u"TServiceParametresNotation", u"{9BB47BCC-C42B-4BE0-A691-3802D9705B43}", 15,
     u"ModifierGestionLPCSimplifie"},
    {u"TServiceParametresPrevisionnel", u"{0A05031C-6129-436D-A8FF-C2120B5E3B20}", 8,
     u"ModifierNombreElevesParGroupeParDefaut"},
    {u"TServiceParametresPropriete", u"{2C254B93-EB67-457B-B010-343F4A0621FB}", 4,
     u"ModifierIdentificateurBase"},
    {u"TServiceParametresRencontres", u"{1A4A0368-BD53-4717-B0EE-99430773E375}", 2,
     u"ModifierLegendePourVoeu"},
    {u"TServiceParametresRessources", u"{3BD7E1D2-9FDD-44DA-88BC-DEF604257A82}", 10,
     u"ModifierValeurQuotiteProfesseurParDefaut"},
    {u"TServiceParametresStatistiques", u"{C6AF2947-CDB7-4DCB-A0A8-D9E9077B8D94}", 2,
     u"ModifierCompterTrousAutourDPClasse"},
    {u"TServiceParametresTachesAuto", u"{CF57C7A5-8740-4E9E-AA43-DA9570208265}", 4,
     u"ModifierParametresExportAutoICAL"},
};

// Turns a slot into an index in the method list: slot 3 is index 0, slot 17 is index 14. A slot
// below 3 becomes a huge index once cast, so at() throws for it just as it does past the end.
const TInfoMethodeType& Methode(const TInterfaceInvocable& AInterface, int32_t ASlot) {
  return AInterface.Methodes().at(static_cast<size_t>(ASlot - 3));
}

// Declarations and expected rows are compared by position, so a service added to the declared list
// needs its row at the same place in KAttendues.
TEST(ServicesParametres, LeContratDesInterfaces) {
  const std::vector<const TDeclarationServiceParametres*> d = ServicesParametresDeclares();
  // Has to stop the test, because the loop runs over the declarations and would read past the end
  // of KAttendues if there were more of them.
  ASSERT_EQ(d.size(), std::size(KAttendues));
  for (size_t i = 0; i < d.size(); ++i) {
    const TInterfaceAttendue& a = KAttendues[i];
    // The checks below fail on the same lines for every service; the trace adds the service's name
    // to each failure.
    SCOPED_TRACE(std::string(VersUtf8(a.Nom)));
    EXPECT_EQ(d[i]->Nom, a.Nom);
    EXPECT_EQ(d[i]->Interface.VersTexte(), a.Guid);
    const TInterfaceInvocable* LInterface = InterfaceInvocable(d[i]->Interface);
    ASSERT_NE(LInterface, nullptr);
    // Stops before the last slot is looked up, which would throw if the interface were too short.
    // For TServiceParametresLibelle, 2 operations make 5 methods and the last one sits at slot 4,
    // index 1.
    ASSERT_EQ(LInterface->NombreMethodes, 3 + a.Operations);
    EXPECT_EQ(Methode(*LInterface, 2 + a.Operations).Nom, a.Derniere);
    for (const TInfoMethodeType& m : LInterface->Methodes()) {
      EXPECT_EQ(m.Droit, u"AdministrateurOuSuperviseur") << VersUtf8(m.Nom);
      // Functions only where the year's service answers.
      const bool LFonction =
          m.Nom == u"AffecterPremiereDate" || m.Nom == u"VerifierCoursSurChangementFrequences";
      // A null result type marks a method that returns nothing, which is expected of all but the
      // two names above.
      EXPECT_EQ(m.TypeResultat != nullptr, LFonction) << VersUtf8(m.Nom);
    }
    // Only the closing of the weeks carries a special authorisation.
    const bool LConfiguration = a.Nom == std::u16string_view(u"TServiceParametresConfiguration");
    // The names are compared through a string view because Nom is a plain pointer, and comparing
    // pointers would compare addresses instead of text.
    EXPECT_EQ(d[i]->AutorisationsSpeciales.size(), LConfiguration ? 1u : 0u);
  }
}

// Slot 17 of the configuration takes the activation first, the meal kind
// second; slot 9 carries the special authorisations 12 on its proxy.
TEST(ServicesParametres, LesSlotsParticuliersDeLaConfiguration) {
  const TInterfaceInvocable& c = *InterfaceInvocable(IServiceParametresConfiguration::IID);
  const TInfoMethodeType& m17 = Methode(c, 17);
  EXPECT_EQ(m17.Nom, u"ModifierActivationParGenreRepas");
  // The two lines that follow index the parameters, so a wrong count has to end the test here.
  ASSERT_EQ(m17.Parametres.size(), 2u);
  EXPECT_EQ(m17.Parametres[0].Nom, u"AActivation");
  EXPECT_EQ(m17.Parametres[0].Type, InfoType<bool>());
  EXPECT_EQ(m17.Parametres[1].Nom, u"AGenreRepasEleve");
  EXPECT_EQ(m17.Parametres[1].Type, InfoType<TypeGenreRepasEleve>());
  EXPECT_EQ(Methode(c, 9).Nom, u"MAJSemainesClotureesSiClotureAutomatique");
  EXPECT_EQ(Methode(c, 28).Nom, u"ModifierDateEffetMinimum");

  TEcoleEssai E;
  // The new service is not kept in a variable: the test finds it again through E.Proxies by its
  // interface, which also shows that building it registers it there.
  Nouveau<TServiceParametresConfiguration>(&E.Proxies, nullptr, &*E.Base);
  IPtr<IProxyServiceInvocable> LProxy = E.Proxies.GetProxy(IServiceParametresConfiguration::IID);
  // The method information sits behind a second interface of the proxy. The check after this line
  // must stop the test, since the pointer is used straight away.
  IPtr<IAvecInfoServiceInvocable> LAvecInfo = Supports<IAvecInfoServiceInvocable>(LProxy);
  ASSERT_TRUE(LAvecInfo);
  IPtr<IInfoServiceInvocable> LInfo = LAvecInfo->GetInfoServiceInvocable();
  // Goes through all the operations, not just slot 9, so an authorisation set on the wrong method
  // shows up too. The proxy is asked by method name, and the slot is printed on failure.
  for (int32_t slot = 3; slot < c.NombreMethodes; ++slot)
    EXPECT_EQ(LInfo->GetInfoMethodeDeNom(Methode(c, slot).Nom)->FAutorisationsSpeciales,
              slot == 9 ? 12u : 0u)
        << slot;
  EXPECT_EQ(LProxy->GetTypesDeClient(), 10u);
  EXPECT_FALSE(LProxy->GetAsynchronePossible());
}

// Every declaration fits its interface and its set: all are built on a
// base and reached by their interface.
TEST(ServicesParametres, ToutesSeConstruisentSurUneBase) {
  TEcoleEssai E;
  CreerServicesParametres(&E.Proxies, nullptr, &*E.Base);
  for (const TDeclarationServiceParametres* d : ServicesParametresDeclares())
    EXPECT_TRUE(E.Proxies.ProxyRecense(d->Interface)) << VersUtf8(d->Nom);
  // One call is followed all the way: from the proxies to the service, then to its setter. Reading
  // the label back from E.Base proves that the service writes to the parameter set of the base it
  // was built on.
  E.Proxies.GetService<IServiceParametresLibelle>()->ModifierLibelleSemaineA(u"Paire");
  EXPECT_EQ(E.Base->ParametresLibelle()->GetLibelleSemaineA(), u"Paire");
}

// A declaration that leaves a method out, declares one twice, names none
// or takes other types is refused with its name.
TEST(ServicesParametres, UneDeclarationQuiNeCorrespondPasEstRefusee) {
  using I = IServiceParametresLibelle;
  using J = IParametresLibelleRW;
  using R = TReglagesParametres<I, J>;
  // Together, a and b are a complete declaration of the interface's two operations. Every refused
  // case below departs from that pair in one way.
  const TReglageParametres a =
      R::Reglage(u"ModifierLibelleSemaineA", &I::ModifierLibelleSemaineA, &J::SetLibelleSemaineA);
  const TReglageParametres b =
      R::Reglage(u"ModifierLibelleSemaineB", &I::ModifierLibelleSemaineB, &J::SetLibelleSemaineB);
  // Keeps the right method name and changes just the argument type, so the case has the right
  // number of rows and can be refused on the types alone.
  TReglageParametres LAutreType = b;
  LAutreType.Types = {InfoType<int32_t>()};
  // Added after a and b, which already cover both operations, so the unknown name is the one thing
  // wrong with that case.
  TReglageParametres LSansMethode = b;
  LSansMethode.Methode = u"ModifierLibelleSemaineC";
  // In order: B is left out, A is declared twice, B takes another type, and a row names a method
  // the interface does not have.
  const std::vector<TReglageParametres> cas[] = {
      {a}, {a, a, b}, {a, LAutreType}, {a, b, LSansMethode}};
  TEcoleEssai E;
  for (const auto& r : cas) {
    const TDeclarationServiceParametres d{u"TServiceEssai", I::IID,
                                          &JeuParametres<J, &TBaseXiSco::ParametresLibelle>, r};
    try {
      // The check is made while the service is built, so the next line is reached just when a bad
      // declaration was accepted. An exception of another type passes the catch and fails the test
      // as well.
      Nouveau<TServiceParametres>(&E.Proxies, nullptr, &*E.Base, d);
      ADD_FAILURE() << r.size() << " rows accepted";
    } catch (const EInvalidOperation& e) {
      // The message must contain the name given in the declaration, so that whoever reads it knows
      // which service to correct.
      EXPECT_NE(e.Message().find(u"TServiceEssai"), UString::npos) << VersUtf8(e.Message());
    }
  }
}

}  // namespace test_services_parametres
}  // namespace tessaron
