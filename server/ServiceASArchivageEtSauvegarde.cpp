// The console's service of the backup and archive settings.
#include "server/ServiceASArchivageEtSauvegarde.h"

#include "database/NetBase.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "school/files/ListeNetBases.h"
#include "service/administration/ExceptionsAdministrationADistance.h"
#include "service/base/ListeNetBases.h"

namespace tessaron {

namespace {

// Either pointer held here may be null. Only GetInfos consults the list of bases; the other
// operations go straight to the administration, whether or not a base is loaded.
class TServiceASArchivageEtSauvegarde : public TServiceInvocable,
                                        public virtual IServiceASArchivageEtSauvegarde {
 public:
  TS_CLASSE(TServiceASArchivageEtSauvegarde, TServiceInvocable)
  TS_INTERFACES(IServiceASArchivageEtSauvegarde)
  TServiceASArchivageEtSauvegarde(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IAdminGestionArchivageSauvegarde> AAdmin,
                                  IPtr<IListeNetBases> ABases)
      : TServiceInvocable(AListe), FAdmin(std::move(AAdmin)), FBases(std::move(ABases)) {}

  void GetInfos(TypeParametresArchivage& AParametresArchivage,
                TypeParametresSauvegarde& AParametresSauvegarde) override {
    TNetBase* b = FBases ? FBases->NetBaseDeRang(GetRangBaseCourante()) : nullptr;
    // A missing list, an unloaded base and a missing administration all raise the same exception,
    // so the caller cannot tell them apart. Both output parameters are still untouched at that
    // point.
    if (!b || !b->EstChargee() || !FAdmin) throw ExceptionNecessiteBaseChargee();
    FAdmin->GetParametresArchivage(AParametresArchivage);
    FAdmin->GetParametresSauvegarde(AParametresSauvegarde);
  }
  UString VerifierRepertoireArchivage() override {
    // The administration fills r by reference; with none, the text comes back empty.
    UString r;
    if (FAdmin) FAdmin->VerifierRepertoireArchivage(r);
    return r;
  }
  UString VerifierRepertoireSauvegarde() override {
    UString r;
    if (FAdmin) FAdmin->VerifierRepertoireSauvegarde(r);
    return r;
  }
  // False also covers a missing administration, so it does not by itself prove that the folder was
  // examined.
  bool RepertoireArchivageOK() override { return FAdmin && FAdmin->RepertoireArchivageOK(); }
  bool RepertoireSauvegardeOK() override { return FAdmin && FAdmin->RepertoireSauvegardeOK(); }
  void Initialiser(bool ARAJDateArchivage) override {
    // The administration's counterpart is named Reinitialiser; the flag passes through unchanged.
    if (FAdmin) FAdmin->Reinitialiser(ARAJDateArchivage);
  }
  void InitialiserArchivage(bool ARAJDateArchivage) override {
    if (FAdmin) FAdmin->InitialiserArchivage(ARAJDateArchivage);
  }
  void InitialiserSauvegarde() override {
    if (FAdmin) FAdmin->InitialiserSauvegarde();
  }
  void ModifierParametresArchivage(const TypeParametresArchivage& AParametres) override {
    // The parameters are handed over as received: nothing is checked or adjusted at this level,
    // here or for the backup.
    if (FAdmin) FAdmin->ModifierParametresArchivage(AParametres);
  }
  void ModifierParametresSauvegarde(const TypeParametresSauvegarde& AParametres) override {
    if (FAdmin) FAdmin->ModifierParametresSauvegarde(AParametres);
  }
  void SauvegarderManuellement() override {
    if (FAdmin) FAdmin->SauvegarderManuellement();
  }
  void ArchiverManuellement() override {
    if (FAdmin) FAdmin->ArchiverManuellement();
  }
  void LancerArchivageSpecial() override {
    if (FAdmin) FAdmin->LancerArchivageSpecial();
  }

 protected:
  void DeclarerProxies() override {
    // Offered to all client types, unlike the base file service, whose ProxyConsoles helper
    // restricts it to the consoles. No method is given a special authorisation here.
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceASArchivageEtSauvegarde>(), false, KTousTypesDeClient));
  }

 private:
  IPtr<IAdminGestionArchivageSauvegarde> FAdmin;
  IPtr<IListeNetBases> FBases;
};

}  // namespace

// Null is accepted for AAdmin and ABases. Without ABases, GetInfos raises on each call while the
// other operations still work.
IPtr<IServiceASArchivageEtSauvegarde> CreerServiceASArchivageEtSauvegarde(
    TListeProxiesServicesInvocables* AListe, IPtr<IAdminGestionArchivageSauvegarde> AAdmin,
    IPtr<IListeNetBases> ABases) {
  return Nouveau<TServiceASArchivageEtSauvegarde>(AListe, std::move(AAdmin), std::move(ABases));
}

}  // namespace tessaron
