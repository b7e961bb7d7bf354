// The Live@edu accounts of the school base's people (IServiceVoviVevUtilisateur):
// the person must be modifiable (a teacher's two reserved records are not),
// then, in one transaction, the account service of the same list of
// services creates the account and the person's record takes its number. A
// person who had an account gets the new one, the old one left as it was;
// any failure leaves the person unchanged and no account behind. Among the
// services of every school base; the Live@edu synchronisation makes one on
// a list of its own for a base whose list lacks it. Main thread only.
#pragma once

#include <cstdint>

#include "database/MotDePasseChiffre.h"
#include "school/interfaces/people/ServiceVoviVevUtilisateur.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

class TBaseXiSco;
class TNetBase;

class TServiceVoviVevUtilisateur : public TServiceBase, public virtual IServiceVoviVevUtilisateur {
 public:
  TS_CLASSE(TServiceVoviVevUtilisateur, TServiceBase)
  TS_INTERFACES(IServiceVoviVevUtilisateur)
  TServiceVoviVevUtilisateur(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                             TBaseXiSco* ABase);

  void CreerVoviVevProfesseur(uint32_t ANumeroProfesseur, const UString& AEmail,
                              const TypeMotDePasseChiffre& AMotDePasse) override;
  void CreerVoviVevEleve(uint32_t ANumeroEleve, const UString& AEmail,
                         const TypeMotDePasseChiffre& AMotDePasse) override;
  void CreerVoviVevResponsable(uint32_t ANumeroResponsable, const UString& AEmail,
                               const TypeMotDePasseChiffre& AMotDePasse) override;
  void CreerVoviVevPersonnel(uint32_t ANumeroPersonnel, const UString& AEmail,
                             const TypeMotDePasseChiffre& AMotDePasse) override;

 protected:
  // The four person numbers bound to their tables.
  void DeclarerProxies() override;

 private:
  template <class T>
  void Creer(T* ATable, uint32_t ANumero, const UString& AEmail,
             const TypeMotDePasseChiffre& AMotDePasse);

  TBaseXiSco* FBaseXiSco;
};

}  // namespace tessaron
