/*
 * Writes archive parameters along two paths that end in the same setters. A one-field call goes
 * through the template Ecrire, which picks the set, checks it and runs one setter inside
 * ExecuterEnTransaction. The whole-set call fills a TypeParametresArchivage and passes it to the
 * free function ModifierParametresArchivage, which opens and commits its own transaction.
 * TArchivageBaseCP calls that free function directly when it finds no enrolled service. Values are
 * stored as given: the code that reads them applies the limits.
 */
#include "school/tasks/ServiceArchivage.h"

#include "database/BaseXi.h"
#include "database/PorteeTransaction.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"

namespace tessaron {

void ModifierParametresArchivage(TBaseXi* ABase, IParametresArchivageRW* AJeu,
                                 const TypeParametresArchivage& AParametres) {
  // Tested before the transaction is opened, so a refused call has nothing to undo.
  if (!ABase || !AJeu) throw EInvalidOperation(u"Paramètres d'archivage sans base");
  // The guard commits only through Valider. If SetRepertoireArchivage raises, the guard is
  // destroyed without it and the four fields already set are undone.
  TPorteeTransaction LTransaction(ABase);
  AJeu->SetArchivageActif(AParametres.ArchivageActif);
  AJeu->SetOptionsArchivage(AParametres.OptionsArchivage);
  AJeu->SetHeureArchivage(AParametres.HeureArchivage);
  AJeu->SetNombreArchivesMax(AParametres.NombreArchivesMax);
  AJeu->SetRepertoireArchivage(AParametres.RepertoireArchivage);
  AJeu->SetDateProchainArchivage(AParametres.DateProchainArchivage);
  AJeu->SetAvecPhoto(AParametres.AvecPhoto);
  AJeu->SetAvecDocJoint(AParametres.AvecDocJoint);
  AJeu->SetAvecLettreType(AParametres.AvecLettreType);
  LTransaction.Valider();
}

TServiceArchivage::TServiceArchivage(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                     TParametresCPArchivage* AServeur,
                                     TParametresCPArchivage* AMonoposte)
    : TServiceBaseTransactionnel(AListe, ABase), FServeur(AServeur), FMonoposte(AMonoposte) {}

// The TNetBase is accepted but not used. ABase is dereferenced while the arguments are being
// built, so it must not be null here, although the other constructor tolerates a null base until
// the first write.
TServiceArchivage::TServiceArchivage(TListeProxiesServicesInvocables* AListe, TNetBase*,
                                     TBaseXiSco* ABase)
    : TServiceArchivage(AListe, ABase, ABase->ParametresArchivage(),
                        ABase->ParametresArchivageMonoposte()) {}

void TServiceArchivage::DeclarerProxies() {
  // One generic proxy, built from the description of IServiceArchivage, stands for the whole
  // interface; no method is wired by hand here.
  RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<IServiceArchivage>(),
                                                         false, KTousTypesDeClient));
}

template <class F>
void TServiceArchivage::Ecrire(bool AMonoposte, F&& AEcrire) {
  // A null set stays null through the conversion to the interface, so the next test covers both
  // sets.
  IParametresArchivageRW* LJeu = AMonoposte ? FMonoposte : FServeur;
  if (!FBase || !LJeu) throw EInvalidOperation(u"Paramètres d'archivage sans base");
  // The lambdas capture the callers' arguments by reference, so they must run before Ecrire
  // returns and must not be stored.
  ExecuterEnTransaction(FBase, [&] { AEcrire(*LJeu); });
}

void TServiceArchivage::ModifierArchivageActif(bool AMonoposte, bool AArchivageActif) {
  Ecrire(AMonoposte, [&](IParametresArchivageRW& j) { j.SetArchivageActif(AArchivageActif); });
}
void TServiceArchivage::ModifierOptionsArchivage(bool AMonoposte,
                                                 const TypeOptionsArchivage& AOptionsArchivage) {
  Ecrire(AMonoposte, [&](IParametresArchivageRW& j) { j.SetOptionsArchivage(AOptionsArchivage); });
}
void TServiceArchivage::ModifierHeureArchivage(bool AMonoposte, TDateTime AHeureArchivage) {
  Ecrire(AMonoposte, [&](IParametresArchivageRW& j) { j.SetHeureArchivage(AHeureArchivage); });
}
// No range is imposed here: ArchivesAPurger reads anything below 1 as 1.
void TServiceArchivage::ModifierNombreArchivesMax(bool AMonoposte, int32_t ANombreArchivesMax) {
  Ecrire(AMonoposte,
         [&](IParametresArchivageRW& j) { j.SetNombreArchivesMax(ANombreArchivesMax); });
}
void TServiceArchivage::ModifierRepertoireArchivage(bool AMonoposte,
                                                    const UString& ARepertoireArchivage) {
  Ecrire(AMonoposte,
         [&](IParametresArchivageRW& j) { j.SetRepertoireArchivage(ARepertoireArchivage); });
}
// This date does not move the task's timer, which Planifier sets from HeureArchivage alone. It is
// the date TArchivageBaseCP::Sauvegarder compares with the present to decide whether a run makes
// an archive.
void TServiceArchivage::ModifierDateProchainArchivage(bool AMonoposte,
                                                      TDateTime ADateProchainArchivage) {
  Ecrire(AMonoposte,
         [&](IParametresArchivageRW& j) { j.SetDateProchainArchivage(ADateProchainArchivage); });
}
void TServiceArchivage::ModifierAvecPhoto(bool AMonoposte, bool AAvecPhoto) {
  Ecrire(AMonoposte, [&](IParametresArchivageRW& j) { j.SetAvecPhoto(AAvecPhoto); });
}
void TServiceArchivage::ModifierAvecDocJoint(bool AMonoposte, bool AAvecDocJoint) {
  Ecrire(AMonoposte, [&](IParametresArchivageRW& j) { j.SetAvecDocJoint(AAvecDocJoint); });
}
void TServiceArchivage::ModifierAvecLettreType(bool AMonoposte, bool AAvecLettreType) {
  Ecrire(AMonoposte, [&](IParametresArchivageRW& j) { j.SetAvecLettreType(AAvecLettreType); });
}

void TServiceArchivage::ModifierParametres(bool AMonoposte, bool AArchivageActif,
                                           const TypeOptionsArchivage& AOptionsArchivage,
                                           TDateTime AHeureArchivage, int32_t ANombreArchivesMax,
                                           const UString& ARepertoireArchivage,
                                           TDateTime ADateProchainArchivage, bool AAvecPhoto,
                                           bool AAvecDocJoint, bool AAvecLettreType) {
  // A field added to the record must be copied here and also written in
  // ModifierParametresArchivage; otherwise the whole-set call leaves it at its default or never
  // stores it.
  TypeParametresArchivage p;
  p.ArchivageActif = AArchivageActif;
  p.OptionsArchivage = AOptionsArchivage;
  p.HeureArchivage = AHeureArchivage;
  p.NombreArchivesMax = ANombreArchivesMax;
  p.RepertoireArchivage = ARepertoireArchivage;
  p.DateProchainArchivage = ADateProchainArchivage;
  p.AvecPhoto = AAvecPhoto;
  p.AvecDocJoint = AAvecDocJoint;
  p.AvecLettreType = AAvecLettreType;
  // Does not go through Ecrire, which would open a transaction around the one this function opens
  // itself. The null checks on the base and the set are made there.
  ModifierParametresArchivage(FBase, AMonoposte ? FMonoposte : FServeur, p);
}

TS_INSCRIRE_SERVICE(TServiceArchivage);

}  // namespace tessaron
