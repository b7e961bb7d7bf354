/*
 * Sets the supervisor's password in the users base, or swaps that base for a file already on the
 * server, and registers the port type that offers both calls. Each call checks its input before it
 * touches the base and reports a refusal or failure by throwing. After a swap, what the process
 * holds from the old base is brought up to date in order: first the password file, then the
 * server's data-server number.
 */
#include "server/SWGestionUtilisateurs.h"

#include "database/BaseXiUTI.h"
#include "database/MotDePasseChiffre.h"
#include "database/NetBaseUTI.h"
#include "database/XiServeursDonnees.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "network/I_Serveur.h"
#include "server/FichierMDPSPR.h"
#include "server/ImplServiceInfosFichiersServeur.h"
#include "web/AdministrationSoap.h"
#include "web/MoteurSoap.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_SWUAttributionMDPSPR, u"Attribution du mot de passe SPR");
TS_RESOURCESTRING(RS_SWUEchecAttributionMDPSPR, u"Echec lors de l'attribution du mot de passe SPR");
TS_RESOURCESTRING(RS_SWUMotDePasseCourt, u"Le mot de passe doit comprendre au moins %d caractères");
TS_RESOURCESTRING(RS_SWUBaseUtilisateursAbsente, u"Aucune base des utilisateurs n'est chargée");
TS_RESOURCESTRING(RS_SWUEchecRemplacement, u"Echec du remplacement");

// With no journal service the entry is dropped in silence; an exception raised by the journal
// itself reaches the caller.
void JournaliserSWU(int32_t AStatut, const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
    j->AjouterEvenement(u"HIST", AStatut, AMessage);
}

// The message of the exception being handled.
UString MessageEchecSWU() {
  // Call this only from inside a catch block: the bare throw raises the current exception again so
  // that the handlers can sort it by type, and with none in flight it would end the process.
  try {
    throw;
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return DepuisUtf8(e.what());
  } catch (...) {
    return u"?";
  }
}

// As the users base trims a password before storing it.
UString RogneSWU(const UString& ATexte) {
  // Every character up to the space counts as blank, tabs and line ends included. "  ab " gives d
  // = 2, f = 4 and returns "ab"; an all-blank text stops with d equal to f and returns an empty
  // string.
  size_t d = 0, f = ATexte.size();
  while (d < f && ATexte[d] <= u' ') ++d;
  while (f > d && ATexte[f - 1] <= u' ') --f;
  return ATexte.substr(d, f - d);
}

}  // namespace

uint32_t NumeroServeurDonneesSW(const TXiServeurDonnees* ATable) {
  if (!ATable) return 0;
  uint32_t LNumero = ATable->GetServeurDonneesUnique();
  if (LNumero == 0) {
    // Several records without a declared single server stay undecided: {3} gives 3, but {3, 5}
    // gives 0.
    const std::vector<uint32_t> LNumeros = ATable->GetNumerosArticles();
    if (LNumeros.size() == 1) LNumero = LNumeros.front();
  }
  return LNumero;
}

// An empty function is replaced here, because RemplacerFichierProfils calls FDossiers untested and
// calling an empty std::function throws.
TSWGestionUtilisateurs::TSWGestionUtilisateurs(TDossiers ADossiers)
    : TObjetInterfacable(true),
      FDossiers(ADossiers ? std::move(ADossiers) : TDossiers(&DossiersServeurAutorises)) {}

void TSWGestionUtilisateurs::SetMotDePasseSPR(const UString& AMotDePasse) {
  // The users base trims what it stores: the length is checked on that.
  const UString LClair = RogneSWU(AMotDePasse);
  // Seven letters and three spaces count as 7 and are refused. The test stays outside the try
  // below, whose handler would journal the refusal and turn its typed fault into a plain
  // Exception.
  if (LClair.size() < CLongueurMinimaleMotDePasseSPRSW) {
    admin_soap::REMotDePasseNonValide e;
    e.SetMessage(
        Format(RS_SWUMotDePasseCourt, {static_cast<int32_t>(CLongueurMinimaleMotDePasseSPRSW)}));
    throw e;
  }
  try {
    TBaseXiUTI* LBase = GetBaseUtilisateurs();
    if (!LBase) throw Exception(Charger(RS_SWUBaseUtilisateursAbsente));
    TypeMotDePasseChiffre LMotDePasse;
    LMotDePasse.SetEnClair(LClair);
    if (!ModifierMotDePasseUtilisateur(LBase, LBase->Utilisateurs()->NumeroSuperviseur(),
                                       LMotDePasse, true))
      throw Exception(Charger(RS_SWUEchecAttributionMDPSPR));
    JournaliserSWU(0, Charger(RS_SWUAttributionMDPSPR));
  } catch (...) {
    // Reported, not hidden: the caller must not believe the change made.
    const UString LMessage = MessageEchecSWU();
    // The first failure's message is already saved, so a second one from the journal is swallowed
    // here and cannot hide the cause from the caller.
    try {
      JournaliserSWU(2, Charger(RS_SWUEchecAttributionMDPSPR));
    } catch (...) {
    }
    throw Exception(LMessage);
  }
}

void TSWGestionUtilisateurs::RemplacerFichierProfils(const UString& AFichierProfil) {
  // Judged and opened under the same name.
  UString LFichier = AFichierProfil;
  for (char16_t& c : LFichier)
    if (c == u'\\') c = u'/';
  if (!EstDansDossiersServeur(LFichier, FDossiers()))
    throw Exception(Charger(RS_ActionRefuseeParLeServeur));
  IPtr<IGestionNetBaseUtilisateurs> LGestion = ExtensionGestionNetBaseUtilisateurs();
  if (!LGestion || !LGestion->Remplacer(LFichier))
    throw Exception(Charger(RS_SWUEchecRemplacement));
  // Taken after Remplacer, so the steps below read the new base.
  TBaseXiUTI* LBase = LGestion->GetBaseUtilisateurs();
  if (!LBase || !LBase->Utilisateurs()) return;
  const uint32_t LSuperviseur = LBase->Utilisateurs()->NumeroSuperviseur();
  // The replacement is already done, so a base without its supervisor record ends the call quietly
  // instead of failing it. The server's data-server number is then left as it was.
  if (LSuperviseur == 0 || !LBase->Utilisateurs()->ArticleExiste(LSuperviseur)) return;
  if (IPtr<IFichierMDPSPRPourServiceNT> f = GetExtensionTypee<IFichierMDPSPRPourServiceNT>())
    f->Ecrire(LBase->Utilisateurs()->Article(LSuperviseur).MotDePasse);
  if (IPtr<IServeur> s = GetExtensionTypee<IServeur>())
    s->SetServeurDonneesCourant(NumeroServeurDonneesSW(LBase->ServeursDonnees()));
}

void EnregistrerPortSWGestionUtilisateurs(TRegistreSoap& ARegistre,
                                          TSWGestionUtilisateurs::TDossiers ADossiers) {
  // The lambda keeps its own copy of ADossiers, as it runs long after this function has returned.
  EnregistrerPortSoap_ISWGestionUtilisateurs(ARegistre, [ADossiers] {
    return IPtr<ISWGestionUtilisateurs>(Nouveau<TSWGestionUtilisateurs>(ADossiers));
  });
}

}  // namespace tessaron
