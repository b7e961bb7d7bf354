#include "school/tasks/ServiceArchivage.h"

#include "database/BaseXi.h"
#include "database/PorteeTransaction.h"

namespace tessaron {

void ModifierParametresArchivage(TBaseXi* ABase, IParametresArchivageRW* AJeu,
                                 const TypeParametresArchivage& AParametres) {
  if (!ABase || !AJeu) throw EInvalidOperation(u"Paramètres d'archivage sans base");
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

void TServiceArchivage::ModifierParametres(bool AMonoposte, bool AArchivageActif,
                                           const TypeOptionsArchivage& AOptionsArchivage,
                                           TDateTime AHeureArchivage, int32_t ANombreArchivesMax,
                                           const UString& ARepertoireArchivage,
                                           TDateTime ADateProchainArchivage, bool AAvecPhoto,
                                           bool AAvecDocJoint, bool AAvecLettreType) {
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
  ModifierParametresArchivage(FBase, AMonoposte ? FMonoposte : FServeur, p);
}

}  // namespace tessaron
