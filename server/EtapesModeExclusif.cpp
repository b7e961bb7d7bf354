// The steps of the exclusive mode: the state of the served base's exclusive
// mode, with its trace, the sender of its notifications and the task that
// disconnects the clients with a stale lock; released before the network
// server goes.
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "journal/JournalException.h"
#include "network/CvServeur.h"
#include "network/ModeExclusif.h"
#include "network/TacheVieuxVerrousME.h"
#include "network/TraceurModeExclusif.h"
#include "server/EtapesServeur.h"
#include "server/TraceurEvenementsTcp.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

IPtr<IInterface> TEtapesServeur::CreerTraceurEvenementsTcp(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TTraceurEvenementsTcp>(
      A.FServeurReseau, GetExtensionTypee<IPersistanceParametresApplicatif>(),
      A.FInformation->GetRepertoireDonnees() + u"Journaux/Communication/.log",
      GetListeFournisseurLogStatistiques());
}

IPtr<IInterface> TEtapesServeur::CreerEtatModeExclusif(TRiruzuzeridErizediRaz& A) {
  TAbonnesModeExclusif LAbonnes;
  LAbonnes.push_back(std::make_unique<TTraceurModeExclusifServeur>(
      A.FServeurReseau, &A.GestionnaireEvenements(),
      A.FInformation->GetRepertoireDonnees() + u"Debug/"));
  auto LEtat = Nouveau<TGestionEtatModeExclusifServeur>(&A.GestionnaireEvenements(),
                                                        std::move(LAbonnes), A.FServeurReseau);
  LEtat->OnExceptionAbonne = [](const UString& AContexte, const Exception& e) {
    if (IPtr<IJournalException> j = GetExtensionTypee<IJournalException>())
      j->EcrireException(UString(e.NomClasse()), e.Message(), AContexte);
  };
  return IPtr<IInterface>(static_cast<IConsultationEtatModeExclusif*>(LEtat.get()));
}

IPtr<IInterface> TEtapesServeur::CreerGestionModeExclusifServeur(TRiruzuzeridErizediRaz&) {
  return Nouveau<TGestionModeExclusifServeur>();
}

// A hosted installation captures the windows of a client with an old lock
// before it is disconnected.
IPtr<IInterface> TEtapesServeur::CreerTacheVieuxVerrousME(TRiruzuzeridErizediRaz& A) {
  auto LTache = Nouveau<TTacheDeconnexionClientsAvecVieuxVerrouME>(
      GetExtensionTypee<IConsultationEtatModeExclusif>(), InstallationHebergee(),
      IPtr<IServeur>(A.FServeurReseau));
  LTache->OnJournal = [](const UString& AContexte, const UString& AMessage) {
    if (IPtr<IJournalException> j = GetExtensionTypee<IJournalException>())
      j->EcrireMessage(AContexte, AMessage);
  };
  return IPtr<IInterface>(static_cast<ITacheDeconnexionClientsAvecVieuxVerrouME*>(LTache.get()));
}

void TEtapesServeur::LibererEtatModeExclusif() {
  IPtr<IConsultationEtatModeExclusif> c = GetExtensionTypee<IConsultationEtatModeExclusif>();
  if (c) c->LibererAbonnes();
  if (auto* e = dynamic_cast<TGestionEtatModeExclusifServeur*>(c.get()); e) e->LibererServeur();
  if (auto* t =
          dynamic_cast<TTraceurEvenementsTcp*>(GetExtensionTypee<ITraceurEvenementsTcp>().get()))
    t->LibererServeur();
}

}  // namespace tessaron
