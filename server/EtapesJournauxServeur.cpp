// The journals' steps of the server's start-up: the exceptions', the
// events' (opened, initialised, their categories declared), the
// administration's with the server's simple messages, the error reports and
// the HTTP entry journal; and the writing of the start-up's events.
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/InformationApplication.h"
#include "server/EtapesServeur.h"
#include "server/JournauxServeur.h"
#include "server/RapportErreur.h"
#include "service/administration/ImplServiceAdministrationApplicatifServeur.h"

namespace tessaron {

namespace {

// Administration journal category.
constexpr UStringView KJournalServeurHist = u"HIST";

}  // namespace

void AppServeurJournalAdmin(const UString& AMessage, int32_t AStatut) {
  try {
    if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
      j->AjouterEvenement(UString(KJournalServeurHist), AStatut, AMessage);
  } catch (...) {
    // Writing to a journal never fails the caller.
  }
}

void AppServeurJournaux(const UString& ACategorie, const UString& ASujet, const UString& ATexte) {
  try {
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEvenement(ACategorie, Charger(RS_Anomalie), 1, ATexte, ASujet);
  } catch (...) {
  }
}

IPtr<IInterface> TEtapesServeur::OuvrirJournalExceptions(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TJournalException>(A.FInformation->GetRepertoireDonnees() + u"Journaux/");
}

// The settings, in the file that the installation run writes too.
IPtr<IInterface> TEtapesServeur::OuvrirJournauxEvenements(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TJournaux>(A.FInformation->GetRepertoireDonnees());
}

IPtr<IInterface> TEtapesServeur::OuvrirJournalAdministration(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TAdminServeurJournalEvenement>(A.FInformation->GetRepertoireDonnees());
}

// The server's simple messages go to the administration journal.
IPtr<IInterface> TEtapesServeur::CreerGestionMessageJournalAdmin(TRiruzuzeridErizediRaz&) {
  return Nouveau<TPileGestionMessageSimple>(
      Nouveau<TGestionMessageJournalAdmin>(GetExtensionTypee<IAdminJournalEvenement>(), true));
}

IPtr<IInterface> TEtapesServeur::CreerPolitiqueRapportErreur(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TStockagePolitiqueRapportErreur>(A.FParametres);
}

IPtr<IInterface> TEtapesServeur::CreerGestionRapportErreur(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TGestionRapportErreurService>(
      A.FInformation, GetExtensionTypee<IStockagePolitiqueRapportErreur>(),
      GetExtensionTypee<IJournauxEvenements>(), GetExtensionTypee<IAdminJournalEvenement>(),
      GetExtensionTypee<IJournalException>());
}

IPtr<IInterface> TEtapesServeur::InitialiserJournauxEvenements(TRiruzuzeridErizediRaz&) {
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements()) j->Initialiser();
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::DeclarerCategoriesJournaux(TRiruzuzeridErizediRaz&) {
  IPtr<IJournauxEvenements> j = GetJournauxEvenements();
  if (!j) return nullptr;
  struct TCategorieServeur {
    UStringView Cle;
    UString Libelle;
    int32_t Numero;
  };
  const TCategorieServeur LCategories[] = {
      {u"Sauvegarde", Charger(RS_ServeurCategorieSauvegarde), 4},
      {u"Archivage", Charger(RS_ServeurCategorieArchivage), 3},
      {u"Base", Charger(RS_ServeurCategorieBase), 2},
      {u"Analyse", u"Analyse", 5},
      {u"AntiVirus", Charger(RS_ServeurCategorieAntiVirus), 6},
      {u"Sécurité", Charger(RS_ServeurCategorieSecurite), 9},
      {u"Application", u"Application", 10},
      {u"Export", u"Export", 8}};
  for (const TCategorieServeur& c : LCategories)
    j->DeclarerCategorie(UString(c.Cle), c.Libelle, UString(), c.Numero, true, 1, 1);
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::OuvrirJournalSaisieHttp(TRiruzuzeridErizediRaz& A) {
  auto LJournal = Nouveau<TJournalHttpPeriodiqueSimple>(
      u"SaisieHttp",
      A.FInformation->GetRepertoireDonnees() + u"Journaux/ServeurHttp/SaisieHttp/.log", true, true,
      true, 5);
  LJournal->SetActif(true);
  A.FJournalSaisieHttp = LJournal;
  return nullptr;
}

}  // namespace tessaron
