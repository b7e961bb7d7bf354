// TNetBase: the base with its companion files (copy, archive, deletion), the
// copy of the base written under another name, the save-as, and the users'
// parameter files.
//
// A file that already lies at a destination is replaced only once the new
// content is written: the container writes through a temporary file renamed
// over the destination, and the companions of a former base of that name
// are deleted after that write only.
#include <sys/stat.h>

#include "database/CheminsAnnexesBase.h"
#include "database/DisqueVolumeInformations.h"
#include "database/FichierReseau.h"
#include "database/NetBase.h"
#include "database/NetBaseOutils.h"
#include "database/Ressources.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/serialisation/ArrayOfString.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/CvPatience.h"

namespace tessaron {

namespace {

using outils_netbase::ErreurDe;
using outils_netbase::ErreurTexte;

// A failure that the base survives: to the administration journal when one
// is registered, else to the anomaly handler.
void Journaliser(const UString& AMessage) {
  if (auto j = GetAdminJournalEvenement()) {
    j->AjouterEvenement(u"TRACE", 2, AMessage);
    return;
  }
  SignalerAnomalie(AMessage);
}

// The users' files of a former base at ACible, to delete once it is
// replaced; none when it has no companion folder of its own or shares the
// one of the base being written (ACheminBase).
IPtr<TArrayOfString> AnnexesARemplacer(const UString& ACible, const UString& ACheminBase) {
  if (!TFile::Exists(ACible) || NomDossierAnnexe(ACible).empty()) return nullptr;
  if (!ACheminBase.empty() && !NomDossierAnnexe(ACheminBase).empty() &&
      TPath::MemeNomFichier(DossierAnnexe(ACible), DossierAnnexe(ACheminBase)))
    return nullptr;
  // A container stands for the base file itself, which is not listed.
  auto r = Nouveau<TArrayOfString>(0, 100);
  PListeFichiers LUtilisateurs = TNetBaseFichiers::ListerFichiersBase(ACible, nullptr, true);
  for (int32_t i = 1; i < LUtilisateurs->GetNombreElements(); ++i)
    r->Ajouter(LUtilisateurs->GetElement(i));
  return r;
}

// The files of AAnciens whose name is not that of one of ACopies.
IPtr<TArrayOfString> SaufRemplaces(const TArrayOfString* AAnciens, const TArrayOfString* ACopies) {
  if (!AAnciens) return nullptr;
  auto r = Nouveau<TArrayOfString>(0, 100);
  for (int32_t i = 0; i < AAnciens->GetNombreElements(); ++i) {
    const UString LNom = TPath::ExtractFileName(AAnciens->GetElement(i));
    bool LRemplace = false;
    for (int32_t j = 0; ACopies && j < ACopies->GetNombreElements() && !LRemplace; ++j)
      LRemplace = TPath::MemeNomFichier(TPath::ExtractFileName(ACopies->GetElement(j)), LNom);
    if (!LRemplace) r->Ajouter(AAnciens->GetElement(i));
  }
  return r;
}

void SupprimerListe(const TArrayOfString* AListe) {
  if (!AListe) return;
  for (int32_t i = 0; i < AListe->GetNombreElements(); ++i)
    TFichierReseau::SupprimerFichier(AListe->GetElement(i));
}

}  // namespace

bool TNetBase::CopieParFichierAutorisee() {
  return FModeOuverture != GOF_LectureEcritureExclusive;
}

void TNetBase::CopierFichierBase(const UString& ADestination, IPtr<IErreur>& AErreur) {
  CopierFichiersBase(FChemin, ADestination, AErreur, CopieParFichierAutorisee(), nullptr,
                     FFichierNetBase.get());
}

void TNetBase::CopierBaseEtFichiers(const UString& ADestination, IPtr<IErreur>& AErreur,
                                    bool AAvecFichiersUtilisateurs) {
  PListeFichiers LListe;
  try {
    LListe = ListerFichiersBase(FChemin, FFichierNetBase.get(), AAvecFichiersUtilisateurs);
  } catch (const Exception& e) {
    AErreur = ErreurTexte(e.Message());
    return;
  }
  CopierFichiersBase(FChemin, ADestination, AErreur, CopieParFichierAutorisee(), LListe.get(),
                     FFichierNetBase.get());
}

bool TNetBase::AjouterAuZip(TCompresseurZip* ACompresseur, bool AAvecFichiersUtilisateurs) {
  PListeFichiers LListe;
  try {
    LListe = ListerFichiersBase(FChemin, FFichierNetBase.get(), AAvecFichiersUtilisateurs);
  } catch (const Exception& e) {
    throw EExceptionNet(IPtr<IResultat>(ErreurTexte(e.Message())));
  }
  return AjouterFichiersAuZip(FChemin, ACompresseur, LListe.get(), FFichierNetBase.get());
}

bool TNetBase::SupprimerFichiersAnnexes() {
  if (!FFichierNetBase) return true;
  // Listed first: a base without companion folder is refused before anything is deleted.
  PListeFichiers LListe = FChemin.empty() ? nullptr : ListerFichiersBase(FChemin, nullptr, true);
  const bool r = FFichierNetBase->Supprimer();
  if (!r) return false;
  SupprimerListe(LListe.get());
  std::vector<UString> LFichiers;
  GetListeFichiersSupplementaires(LFichiers);
  for (const UString& f : LFichiers) TFichierReseau::SupprimerFichier(f);
  return r;
}

void TNetBase::EcrireCopie(const UString& ADestination, IPtr<IErreur>& AErreur,
                           bool ASupprimerMemeNom, bool AAvecFichiersUtilisateurs) {
  AErreur = nullptr;
  try {
    const UString LDestination = TPath::Expand(ADestination);
    if (TPath::MemeNomFichier(LDestination, FChemin)) {
      AErreur = ErreurTexte(Format(RS_CopieSousNomBaseOrigine, {ADestination}));
      return;
    }
    UString LMessage;
    if (!TDisqueInfos::LeDisqueEstPret(LDestination, &LMessage, false)) {
      AErreur = ErreurTexte(LMessage);
      return;
    }
    try {
      ControlerAvantEcriture();
    } catch (const EExceptionControlePreEcriture& e) {
      AErreur = ErreurDe(e);
      return;
    }

    bool LEcrite = false;
    {
      IPtr<TNetBase> LCopie = Cloner();
      LCopie->SetChemin(LDestination, false);
      IFichierNetBase* LFichier = LCopie->FFichierNetBase.get();
      if (!LFichier) {
        AErreur = ErreurTexte(Charger(RS_NetFichierAucuneClasseEcriture));
        return;
      }
      const UString LCible = LCopie->GetChemin();
      // A base of that name is replaced by the write; its companions go
      // once the copy is written.
      IPtr<TArrayOfString> LAnciens;
      const bool LExistait = TFile::Exists(LCible);
      if (ASupprimerMemeNom && LExistait) {
        if (TFichierReseau::EstOuvertAilleurs(LCible)) {
          AErreur = ErreurTexte(Charger(RS_SuppressionMemeNomImpossible));
          return;
        }
        LAnciens = AnnexesARemplacer(LCible, FChemin);
      }
      bool LCreee = false;
      struct TFin {
        IFichierNetBase* Fichier;
        const bool& Ecrite;
        const bool& Creee;
        ~TFin() {
          Fichier->Fermer();
          // A file that this copy created and did not write goes; a former
          // file keeps its content, which the write replaces only whole.
          if (!Ecrite && Creee) Fichier->Supprimer();
        }
      } LFin{LFichier, LEcrite, LCreee};

      IPtr<IErreur> e;
      if (LExistait) {
        LFichier->Ouvrir(GOF_LectureEcriture, false, e);
      } else {
        LFichier->Creer(GOF_LectureEcriture, e);
        LCreee = true;
      }
      if (e) {
        AErreur = e;
        return;
      }
      {
        IPtr<IErreur> LIgnoree;
        LCopie->SurEvenement(evt_AvantEcritureBase, LIgnoree);
      }
      e = nullptr;
      LFichier->Ecrire(nullptr, nullptr, e);
      if (e) {
        AErreur = ErreurTexte(Format(RS_EchecEcritureCopie, {LCible, e->GetMessage()}));
        AErreur->AjouterResultat(e);
        return;
      }
      LEcrite = true;
      SupprimerListe(LAnciens.get());
    }

    if (LEcrite && FichierAccessible() &&
        !TPath::MemeNomFichier(TPath::ChangeFileExt(LDestination, TPath::ExtractFileExt(FChemin)),
                               FChemin)) {
      try {
        PListeFichiers LListe =
            ListerFichiersBase(FChemin, FFichierNetBase.get(), AAvecFichiersUtilisateurs);
        IPtr<IErreur> LIgnoree;
        CopierFichiersBase(FChemin, LDestination, LIgnoree, true, LListe.get(), nullptr);
      } catch (const Exception&) {
        // The copy of the base is written; its companions are a courtesy.
      }
    }
    AErreur = nullptr;
  } catch (const Exception& e) {
    AErreur = ErreurTexte(e.Message());
  }
}

void TNetBase::EnregistrerSous(const UString& ADestination, const TypeModesOuverture& AModes,
                               IPtr<IErreur>& AErreur,
                               IGestionResultatVerrouillageFichier* AGestion,
                               bool AAvecFichiersUtilisateurs,
                               const TypeIdentificationUtilisateur& AUtilisateur,
                               IProgression* AProgression) {
  AErreur = nullptr;
  if (!FFichierNetBase)
    throw EExceptionEcritureFichier(ErreurTexte(Charger(RS_NetFichierAucuneClasseEcriture)));
  IPtr<TNetBase> LCopie = Cloner();
  const UString LAncienChemin = FChemin;
  PListeFichiers LListe;
  if (!LAncienChemin.empty()) {
    const bool LAvecAnnexe = !NomDossierAnnexe(LAncienChemin).empty();
    // Moves a file of the older naming to the name that follows the base.
    if (LAvecAnnexe) GetNomFichierParametresUtilisateurs(AUtilisateur);
    LListe = ListerFichiersBase(LAncienChemin, FFichierNetBase.get(),
                                AAvecFichiersUtilisateurs && LAvecAnnexe);
  }

  LCopie->AjouterEtat(EtatsNetBase::CibleEnregistrerSous);
  TypeModesOuverture LModes = AModes;
  if (LModes.empty()) {
    if (FPersonnalisation)
      FPersonnalisation->GetModesOuvertureParDefaut(LCopie.get(), LModes);
    else
      LModes = {GOF_LectureEcriture};
  }

  const bool LMemeFichier = TPath::MemeNomFichier(TPath::Expand(ADestination), LAncienChemin);
  IPtr<TFichierReseau> LAncienFichier;
  const TypeModeOuvertureFichier LAncienMode = FModeOuverture;
  IPtr<TArrayOfString> LAnciensAnnexes;
  bool LCreee = false;
  if (!LMemeFichier) {
    LCopie->SetChemin(ADestination, false);
    const UString LCible = LCopie->GetChemin();
    const bool LExistait = TFile::Exists(LCible);
    LAnciensAnnexes = AnnexesARemplacer(LCible, LAncienChemin);
    LCopie->OuvrirFichier(LModes, AGestion, nullptr);
    LCreee = !LExistait;

    // The base moves onto the destination's open file; its own file stays
    // held until the new one is written.
    AjouterEtat(EtatsNetBase::EnregistrerSousEnCours);
    LAncienFichier = IPtr<TFichierReseau>(FFichierNetBase->GetFichierReseau());
    FFichierNetBase->Fermer();
    SetChemin(LCible, false);
    FFichierNetBase->SetFichierReseau(
        IPtr<TFichierReseau>(LCopie->FFichierNetBase->GetFichierReseau()));
    LCopie->FFichierNetBase->SetFichierReseau(nullptr);
    FModeOuverture = LCopie->FModeOuverture;
  }

  if (AProgression) {
    AProgression->SetChangeTitre(Charger(RS_EnregistrementBaseEnCours));
    AProgression->Afficher();
  }
  Annoncer(evt_DebutEnregistrerSous);
  try {
    IPtr<IErreur> LIgnoree;
    Ecrire(nullptr, AProgression, LIgnoree);
  } catch (...) {
    if (!LMemeFichier) {
      // Back on the old file, still held; a destination created here goes,
      // a former one was not touched.
      const UString LCible = FChemin;
      FFichierNetBase->SetFichierReseau(LAncienFichier);
      SetChemin(LAncienChemin, false);
      FModeOuverture = LAncienMode;
      if (LCreee) TFichierReseau::SupprimerFichier(LCible);
      RetirerEtat(EtatsNetBase::EnregistrerSousEnCours);
    }
    if (AProgression) AProgression->Masquer();
    throw;
  }

  if (!LMemeFichier) {
    LAncienFichier = nullptr;
    if (!LAncienChemin.empty())
      CopierFichiersBase(LAncienChemin, FChemin, AErreur, true, LListe.get(), nullptr);
    // The former base's companions go once the new ones are in place: those
    // of the same name were replaced by the copy, and a failed copy leaves
    // them all.
    if (!AErreur) SupprimerListe(SaufRemplaces(LAnciensAnnexes.get(), LListe.get()).get());
  }
  Annoncer(evt_FinEnregistrerSous);
  if (!LMemeFichier) ApresEnregistrerSous(LAncienChemin, AProgression);
  if (AProgression) AProgression->Masquer();
  RetirerEtat(EtatsNetBase::EnregistrerSousEnCours);
}

// --- Users' parameter files.

void TNetBase::LireFichierParametresUtilisateurs(const TypeIdentificationUtilisateur& AUtilisateur,
                                                 IProgression* AProgression) {
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, true, new TMemoryStream());
  IPtr<IErreur> LErreurAcces;
  try {
    const UString LNom = GetNomFichierParametresUtilisateurs(AUtilisateur);
    if (TFile::Exists(LNom)) {
      TFileStream LFichier(TPath::VersNatif(LNom), fmOpenRead);
      if (LFichier.GetSize() > 0) f->GetFlux()->CopyFrom(LFichier, 0);
      f->GetFlux()->SetPosition(0);
    }
  } catch (const std::exception& e) {
    LErreurAcces = ErreurTexte(Format(RS_ExceptionAccesParametresUtilisateurs, {MessageDe(e)}));
  }
  IPtr<IErreur> LErreur;
  LireParametresUtilisateursDepuis(f.get(), AProgression, LErreur, LErreurAcces);
}

void TNetBase::LireParametresUtilisateursDepuis(IBinaryFormatter* AFormatter,
                                                IProgression* AProgression, IPtr<IErreur>& AErreur,
                                                const IPtr<IErreur>& AErreurPrecedente) {
  AErreur = nullptr;
  const bool LVide = !AFormatter || !AFormatter->GetFlux() || AFormatter->GetFlux()->GetSize() == 0;
  if (AErreurPrecedente) {
    AErreur = AErreurPrecedente;
  } else if (!LVide) {
    if (AProgression) AProgression->SetChangeTitre(Charger(RS_ChargementParametresUtilisateur));
    try {
      LireParametresUtilisateurs(AFormatter, AProgression);
    } catch (const std::exception& e) {
      AErreur = ErreurTexte(Format(RS_ExceptionLectureParametresUtilisateurs, {MessageDe(e)}));
    }
  }
  if (AErreur || LVide) {
    IPtr<IErreur> LIgnoree;
    InitialiserParametresUtilisateurs(LIgnoree);
  }
  Annoncer(evt_FinLectureParametresUtilisateurs);
  IPtr<IErreur> LIgnoree;
  ApresLectureParametresUtilisateurs(LIgnoree);
}

void TNetBase::EcrireFichierParametresUtilisateurs(const UString& ANomFichier,
                                                   IProgression* AProgression) {
  if (AProgression) AProgression->SetChangeTitre(Charger(RS_EnregistrementParametresUtilisateurs));
  try {
    // A disk that is not ready is a failed write, never a silent success.
    UString LMessage;
    if (!TDisqueInfos::LeDisqueEstPret(ANomFichier, &LMessage, false))
      throw EOSError(LMessage.empty() ? Charger(RS_DisqueInaccessible) : LMessage);
    TMemoryStream LContenu;
    {
      auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LContenu);
      IPtr<IErreur> LIgnoree;
      EcrireParametresUtilisateurs(f.get(), LIgnoree);
    }
    RemplacerContenuFichier(ANomFichier, LContenu.Memory(), LContenu.GetSize());
  } catch (const std::exception& e) {
    Journaliser(Format(RS_EchecEcritureParametresUtilisateurs, {ANomFichier, MessageDe(e)}));
    throw;
  }
}

void TNetBase::SauverParametresUtilisateurs(const TypeIdentificationUtilisateur& AUtilisateur,
                                            IProgression* AProgression) {
  UString LNom;
  try {
    LNom = GetNomFichierParametresUtilisateurs(AUtilisateur);
  } catch (const std::exception& e) {
    Journaliser(Format(RS_EchecEcritureParametresUtilisateurs, {FChemin, MessageDe(e)}));
    throw;
  }
  EcrireFichierParametresUtilisateurs(LNom, AProgression);
}

}  // namespace tessaron
