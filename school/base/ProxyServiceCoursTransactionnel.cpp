/*
 * Wraps the remote calls of a course service in one database transaction each. The factory looks
 * up the generated interface by its identifier, builds the description of its methods, lets the
 * caller complete it, and gives it to the proxy together with the base. At each call the proxy
 * opens a transaction, leaves the decoding and the execution to the generic proxy, and commits
 * last.
 */
#include "school/base/ProxyServiceCoursTransactionnel.h"

#include "database/BaseXi.h"
#include "database/PorteeTransaction.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/MetaInfo.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_CoursDirect.h"

namespace tessaron {

namespace {

class TProxyCoursTransactionnel : public TProxyGeneriqueServiceInvocable {
 public:
  TS_CLASSE(TProxyCoursTransactionnel, TProxyGeneriqueServiceInvocable)
  TProxyCoursTransactionnel(const IPtr<IInfoServiceInvocable>& AInfo, TBaseXi* ABase)
      : TProxyGeneriqueServiceInvocable(AInfo, false, KTypesDeClientServicesCours), FBase(ABase) {}
  void Invoquer(int32_t AIndiceMethode, const IPtr<IContexteSerialisation>& AContexte,
                TypeOctets& AReponse, const TypeOctets& AParametres) override {
    // Opened before the generic proxy does anything, so that whatever the call writes to the base
    // falls inside the transaction.
    TPorteeTransaction t(FBase);
    // The qualified name is needed: a plain Invoquer would call this override again without end.
    TProxyGeneriqueServiceInvocable::Invoquer(AIndiceMethode, AContexte, AReponse, AParametres);
    // Reached only when the call returned normally. An exception skips this line, and the scope
    // then closes without having been validated.
    t.Valider();
  }
  // The client holds a plain remote proxy: the transaction is this side's.
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override {
    // Answers with the generic proxy's class, not the class of this object, so the transactional
    // type is never announced through the meta-information.
    return TSingletonMetaInfo::GetMetaInfoClasse(
        &TProxyGeneriqueServiceInvocable::ClasseStatique());
  }

 private:
  TBaseXi* FBase;
};

}  // namespace

IPtr<TProxyServiceInvocable> CreerProxyServiceCoursTransactionnel(
    const TGUID& AGuid, TBaseXi* ABase,
    const std::function<void(IInfoServiceInvocable*)>& ADeclarer) {
  const TInterfaceInvocable* LInterface = InterfaceInvocable(AGuid);
  // Checked before the description is built, because the next line uses the interface's type.
  if (!LInterface) throw EInvalidOperation(u"Interface sans code généré : " + AGuid.VersTexte());
  IPtr<IInfoServiceInvocable> LInfo = Nouveau<TInfoServiceInvocableAuto>(LInterface->Type());
  // Other interfaces pass through unchanged. The inner test covers a description that has no
  // method of that name: it is then left as it is.
  if (AGuid == IServiceCoursDirect::IID)
    if (TInfoMethodeServiceInvocable* m = LInfo->GetInfoMethodeDeNom(u"VerrouillerCompactage"))
      m->FAutorisationsSpeciales = 4;
  // Runs after the setting above, so ADeclarer sees the description with it in place. It gets a
  // plain pointer on loan, and an empty function is allowed. The proxy is built afterwards on this
  // same description.
  if (ADeclarer) ADeclarer(LInfo.get());
  return Nouveau<TProxyCoursTransactionnel>(LInfo, ABase);
}

}  // namespace tessaron
