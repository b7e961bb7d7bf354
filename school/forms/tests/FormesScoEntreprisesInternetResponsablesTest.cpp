// The responsible persons of older enterprise records becoming contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/DictionnaireConvertisseurs.h"
#include "essais/DossierEssai.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/forms/life/FormesScoEntreprisesInternet.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/interfaces/life/ServiceSco_MaitreDeStage.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/model/people/TableSco_Coordonnees.h"

namespace tessaron {
namespace formes_responsables {
using namespace essai;

// Contacts made in the memory tables; each call noted.
class TServiceContactsEssai : public TObjetInterfacable, public virtual IServiceMaitreDeStage {
 public:
  TS_CLASSE(TServiceContactsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceMaitreDeStage)
  TServiceContactsEssai() : TObjetInterfacable(true) {}
  void CreerAvecInfosCompletAuthDefaut(const UString& ANom, const UString& APrenoms, uint32_t,
                                       uint32_t, uint32_t AEntreprise, bool ABulletin, bool ALettre,
                                       bool AMaitre, bool AResponsable, TypeCoordonnees& c,
                                       uint32_t& ACree) override {
    // Builds one line of text per call, where a flag adds its word only when set. Name A with no
    // first names, a non-zero enterprise, AMaitre and AResponsable set and empty details gives
    // "Creer A/ entreprise maitre responsable [||]". ABulletin and ALettre share the word
    // "destinataire", so the text does not tell which one was set.
    Appels.push_back("Creer " + VersUtf8(ANom) + "/" + VersUtf8(APrenoms) +
                     (AEntreprise ? " entreprise" : "") +
                     (ABulletin || ALettre ? " destinataire" : "") + (AMaitre ? " maitre" : "") +
                     (AResponsable ? " responsable" : "") + " [" + VersUtf8(c.Email) +
                     (c.EmailAutorise ? " autorise" : "") + "|" + VersUtf8(c.AutreTelephone) + "|" +
                     VersUtf8(c.TelephonePortable.Numero) + (c.SMSAutorise ? " sms" : "") + "]");
    // Thrown after the call is noted and before B is used: a refused creation still counts in
    // Appels, leaves no contact, and does not write ACree.
    if (Echec) throw EInvalidOperation(u"refusé");
    TypeMaitreDeStage m;
    // Defaults come first so that the assignments below are not overwritten. AMaitre and the
    // contact details in c are not stored in the contact; they appear only in the noted text.
    B->XiMaitreDeStage()->ValeursParDefaut(m);
    m.Nom = ANom;
    m.Prenoms = APrenoms;
    m.NumeroEntreprise = AEntreprise;
    m.EstResponsableEntreprise = AResponsable;
    ACree = R.Creer(B->XiMaitreDeStage(), m);
  }
  // Only notes the call and leaves the contact record as it was, so a test has to look at Appels
  // and not at the table. The flag is printed as 1 or 0.
  void ModifierEstMaitreDeStage(uint32_t n, bool v) override {
    Appels.push_back("Maitre " + std::to_string(n) + " " + std::to_string(v));
  }
  void ModifierEstResponsableEntreprise(uint32_t n, bool v) override {
    Appels.push_back("Responsable " + std::to_string(n) + " " + std::to_string(v));
  }
  // Null until a test sets it, and needed as soon as a creation is not refused.
  TBaseXiSco* B = nullptr;
  TReferencesRequisesEssai R;
  std::vector<std::string> Appels;
  bool Echec = false;
};

// Contact details written into their table; each write noted.
class TServiceCoordonneesResponsablesEssai : public TObjetInterfacable,
                                             public TNonApplicable_IServiceCoordonnees {
 public:
  TS_CLASSE(TServiceCoordonneesResponsablesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceCoordonnees)
  explicit TServiceCoordonneesResponsablesEssai(std::vector<std::string>* AAppels)
      : TObjetInterfacable(true), Appels(AAppels) {}
  // These three do nothing and note nothing, so calls to them leave no trace in Appels.
  void ModifierSMSAutorise(uint32_t, bool) override {}
  void ModifierEmailAutorise(uint32_t, bool) override {}
  void ModifierTelephonePortable(uint32_t, const TypeTelephonePortable&) override {}
  // Writes the whole record c, not just changed fields, so reading the table afterwards shows
  // exactly what the caller passed.
  void ModifierSurModele(uint32_t n, TypeCoordonnees& c) override {
    Appels->push_back("Coordonnees " + std::to_string(n));
    B->XiCoordonnees()->Modifier(n, c);
  }
  TBaseXiSco* B = nullptr;
  // Not owned: the fixture passes the list of the contacts service, which puts the calls of both
  // services in one sequence whose order can be checked.
  std::vector<std::string>* Appels;
};

// Serves only to hold a service given by SetService; Invoquer does nothing and leaves its output
// bytes untouched.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class ResponsablesEntreprises : public DossierEssai {
 protected:
  ResponsablesEntreprises() {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(IServiceMaitreDeStage::IID);
    p->SetService(IPtr<IInterface>(static_cast<IServiceMaitreDeStage*>(Service.get())));
    Proxies.AjouterProxy(p);
    IPtr<IProxyServiceInvocable> c = Nouveau<TProxyEssai>(IServiceCoordonnees::IID);
    c->SetService(IPtr<IInterface>(static_cast<IServiceCoordonnees*>(Coordonnees.get())));
    Proxies.AjouterProxy(c);
  }

  // Must stay declared before Coordonnees, whose initialiser takes the address of Service->Appels;
  // members are initialised in declaration order and destroyed in reverse.
  IPtr<TServiceContactsEssai> Service = Nouveau<TServiceContactsEssai>();
  IPtr<TServiceCoordonneesResponsablesEssai> Coordonnees =
      Nouveau<TServiceCoordonneesResponsablesEssai>(&Service->Appels);
  TListeProxiesServicesInvocables Proxies;
};

// A contact of the enterprise with the responsible's name (trimmed) is made
// its responsible and an internship master; only its empty fields are
// filled.
TEST_F(ResponsablesEntreprises, ContactExistantCompleteSansEcraser) {
  TBaseFormesScoEssai b;
  b.Nouvelle();
  // Both services must work on the same base as the converter, or their writes would miss the
  // records checked at the end.
  Service->B = b.Xi();
  Coordonnees->B = b.Xi();
  TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
  TypeEntreprise e;
  b.Xi()->XiEntreprise()->ValeursParDefaut(e);
  const uint32_t LEntreprise = b.Xi()->XiEntreprise()->CreerArticle(e);
  const uint32_t LAutre = b.Xi()->XiEntreprise()->CreerArticle(e);
  TypeCoordonnees k;
  b.Xi()->XiCoordonnees()->ValeursParDefaut(k);
  k.Email = u"ancien@exemple.fr";
  const uint32_t LCoordonnees = b.Xi()->XiCoordonnees()->CreerArticle(k);
  TypeMaitreDeStage m;
  b.Xi()->XiMaitreDeStage()->ValeursParDefaut(m);
  m.Nom = u"Durand";
  m.Prenoms = u"Luc";
  m.NumeroEntreprise = LAutre;  // same name, another enterprise: not taken
  Service->R.Creer(b.Xi()->XiMaitreDeStage(), m);
  // m is reused, so both contacts have the same name and first names; this one differs by its
  // enterprise and by having contact details.
  m.NumeroEntreprise = LEntreprise;
  m.NumeroCoordonnees = LCoordonnees;
  const uint32_t LContact = Service->R.Creer(b.Xi()->XiMaitreDeStage(), m);

  auto c = Nouveau<TConvertisseurEntrepriseQrvAvant22_0_0>(b.Xi());
  TypeInfosResponsableEntreprise i;
  i.Nom = u"  Durand";
  i.Prenom = u"Luc ";
  i.EmailResponsable = u"nouveau@exemple.fr";
  // No AutreTelephone was set on k, so the fax number goes there, stored as "0203" without its
  // spaces, while the email already present is kept.
  i.FaxResponsable = u" 0203 ";
  // Entries are keyed by the identifier from GetIdent, whereas contacts refer to the enterprise by
  // its record number.
  c->Ajouter(b.Xi()->XiEntreprise()->GetIdent(LEntreprise), i);
  c->Ajouter(999, i);  // no such enterprise: skipped
  IPtr<IErreur> x;
  c->Convertir(x);
  EXPECT_FALSE(x);
  // The exact list also proves what did not happen: no "Creer" entry, since the existing contact
  // was reused, and nothing for the namesake or for identifier 999.
  EXPECT_EQ(Service->Appels,
            (std::vector<std::string>{"Maitre " + std::to_string(LContact) + " 1",
                                      "Responsable " + std::to_string(LContact) + " 1",
                                      "Coordonnees " + std::to_string(LCoordonnees)}));
  // Overwrites the local k with the stored record, so the checks see what ModifierSurModele wrote.
  b.Xi()->XiCoordonnees()->Lire(LCoordonnees, k);
  EXPECT_EQ(k.Email, u"ancien@exemple.fr");
  EXPECT_EQ(k.AutreTelephone, u"0203");
  // The list belongs to the fixture and the base to this test, so the base is detached from it
  // before being destroyed.
  TSetupBaseXi::SetListeProxies(b.Xi(), nullptr);
}

TEST_F(ResponsablesEntreprises, UnEchecNArretePasLesAutresEntreprises) {
  TBaseFormesScoEssai b;
  b.Nouvelle();
  Service->B = b.Xi();
  // Every creation is now refused. Coordonnees->B stays null in this test, which therefore relies
  // on the converter not reaching ModifierSurModele.
  Service->Echec = true;
  TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
  TypeEntreprise e;
  b.Xi()->XiEntreprise()->ValeursParDefaut(e);
  const uint32_t LPremiere = b.Xi()->XiEntreprise()->CreerArticle(e);
  const uint32_t LSeconde = b.Xi()->XiEntreprise()->CreerArticle(e);
  auto c = Nouveau<TConvertisseurEntrepriseQrvAvant22_0_0>(b.Xi());
  TypeInfosResponsableEntreprise i;
  i.Nom = u"A";
  c->Ajouter(b.Xi()->XiEntreprise()->GetIdent(LPremiere), i);
  c->Ajouter(b.Xi()->XiEntreprise()->GetIdent(LSeconde), i);
  IPtr<IErreur> x;
  c->Convertir(x);
  // The exceptions thrown by the service do not come out as a conversion error. Two noted calls
  // mean one attempt per enterprise, the second made after the first had failed.
  EXPECT_FALSE(x);
  EXPECT_EQ(Service->Appels.size(), 2u);
  EXPECT_EQ(b.Xi()->XiMaitreDeStage()->NbArticles(), 0);
  TSetupBaseXi::SetListeProxies(b.Xi(), nullptr);
}

}  // namespace formes_responsables
}  // namespace tessaron
