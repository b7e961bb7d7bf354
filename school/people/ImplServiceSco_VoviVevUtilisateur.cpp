/*
 * Creates an account for a person of the school base and writes the account's number into that
 * person's record. The four public methods differ just in the table they pick; each hands its
 * arguments to the template Creer, which checks the record, opens a transaction, calls the account
 * service and saves the record. DeclarerProxies binds each method's number argument to the table
 * that same method uses, so the two must change together.
 */
#include <cstdint>

#include "database/PorteeTransaction.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/people/ServiceVoviVevUtilisateur.h"
#include "service/base/IntfServiceVoviVev.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

// FBaseXiSco is a plain pointer that this class does not delete, so the base must outlive the
// service.
TServiceVoviVevUtilisateur::TServiceVoviVevUtilisateur(TListeProxiesServicesInvocables* AListe,
                                                       TNetBase*, TBaseXiSco* ABase)
    : TServiceBase(AListe, ABase), FBaseXiSco(ABase) {}

void TServiceVoviVevUtilisateur::DeclarerProxies() {
  // The lambda captures this local pointer by value, so it does not depend on the service object
  // itself; the tables are looked up when the lambda runs.
  TBaseXiSco* B = FBaseXiSco;
  RecenserProxy(
      CreerProxyServiceAssociation(IServiceVoviVevUtilisateur::IID, [B](IInfoServiceInvocable* i) {
        // Method and argument names are given as text, which the compiler does not check against
        // the interface: renaming either one there means changing it here too.
        DeclarerSerialisateurNumeroArticle(i, u"CreerVoviVevProfesseur", u"ANumeroProfesseur",
                                           B->XiProfesseur());
        DeclarerSerialisateurNumeroArticle(i, u"CreerVoviVevEleve", u"ANumeroEleve", B->XiEleve());
        DeclarerSerialisateurNumeroArticle(i, u"CreerVoviVevResponsable", u"ANumeroResponsable",
                                           B->XiResponsable());
        DeclarerSerialisateurNumeroArticle(i, u"CreerVoviVevPersonnel", u"ANumeroPersonnel",
                                           B->XiPersonnel());
      }));
}

// T must offer Article and Modifier, and its record a NumeroVoviVev field. The template can stay
// in this source file because the four methods below are what instantiates it.
template <class T>
void TServiceVoviVevUtilisateur::Creer(T* ATable, uint32_t ANumero, const UString& AEmail,
                                       const TypeMotDePasseChiffre& AMotDePasse) {
  // Done before the transaction opens and before the account service is called, so a refused
  // person leads to no account.
  ControlerArticleModifiable(ATable, ANumero);
  // A copy of the record: setting NumeroVoviVev on it changes nothing in the table until Modifier
  // is called.
  auto r = ATable->Article(ANumero);
  TPorteeTransaction LPortee(FBaseXiSco, 0, TypeRepliTransaction::Tables);
  uint32_t LCompte = 0;
  ListeProxies()->GetService<IServiceVoviVev>()->Creer(AEmail, AMotDePasse, LCompte);
  r.NumeroVoviVev = LCompte;
  ATable->Modifier(ANumero, r);
  // Reached when both the account and the record have been written; an exception in either step
  // leaves the scope without validation.
  LPortee.Valider();
}

void TServiceVoviVevUtilisateur::CreerVoviVevProfesseur(uint32_t ANumeroProfesseur,
                                                        const UString& AEmail,
                                                        const TypeMotDePasseChiffre& AMotDePasse) {
  Creer(FBaseXiSco->XiProfesseur(), ANumeroProfesseur, AEmail, AMotDePasse);
}
void TServiceVoviVevUtilisateur::CreerVoviVevEleve(uint32_t ANumeroEleve, const UString& AEmail,
                                                   const TypeMotDePasseChiffre& AMotDePasse) {
  Creer(FBaseXiSco->XiEleve(), ANumeroEleve, AEmail, AMotDePasse);
}
void TServiceVoviVevUtilisateur::CreerVoviVevResponsable(uint32_t ANumeroResponsable,
                                                         const UString& AEmail,
                                                         const TypeMotDePasseChiffre& AMotDePasse) {
  Creer(FBaseXiSco->XiResponsable(), ANumeroResponsable, AEmail, AMotDePasse);
}
void TServiceVoviVevUtilisateur::CreerVoviVevPersonnel(uint32_t ANumeroPersonnel,
                                                       const UString& AEmail,
                                                       const TypeMotDePasseChiffre& AMotDePasse) {
  Creer(FBaseXiSco->XiPersonnel(), ANumeroPersonnel, AEmail, AMotDePasse);
}

TS_INSCRIRE_SERVICE(TServiceVoviVevUtilisateur);

}  // namespace tessaron
