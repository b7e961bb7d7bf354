// The base-file container: opening, creating, copying and emptying the base
// file through the network file, reading it section by section with the
// layout that its signature names, and writing it whole from an image built
// in memory. Its own file is replaced through a temporary file (CreerTemporaire
// then RemplacerFichier), never rewritten in place.
#include "database/FichierNetBase.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <utility>

#include "database/InfosNetBase.h"
#include "database/ListeNetFormatterClass.h"
#include "database/NetFormatter.h"
#include "database/Ressources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/ArrayOfString.h"
#include "foundation/systeme/CompresseurZip.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/CvPatience.h"
#include "foundation/systeme/CvRegistry.h"

namespace tessaron {

namespace {

IPtr<IErreur> NouvelleErreur(const UString& AMessage) {
  return Nouveau<TErreur>(AMessage);
}

// The most that a write reserves for its image ahead: beyond, the image
// grows as it is built.
constexpr int64_t KReserveImageMax = int64_t(256) << 20;
// The most that a container keeps of an image's memory between writes.
constexpr size_t KImageGardeeMax = size_t(64) << 20;

// Network files let go of after their name went to another: the last close
// of such a file frees its blocks, a few milliseconds for a base of some
// megabytes, which the write that replaced it need not wait for. Closed in
// their order by a thread of their own, started at the first; those left at
// the program's end are closed before it ends (a forked child, which has no
// such thread, leaves them to the system).
class TFermeturesDeFond {
 public:
  // The least size of a file let go of so; smaller ones close at once.
  static constexpr int64_t KTailleMinimale = int64_t(4) << 20;

  ~TFermeturesDeFond() {
    if (!FFil) return;
    if (::getpid() != FProcessus) {
      (void)FFil.release();
      return;
    }
    {
      const std::lock_guard LVerrou(FVerrou);
      FArret = true;
    }
    FSignal.notify_one();
    FFil->join();
  }
  // Never raises: AFichier closes at once when no thread or room can be
  // had (the write it follows succeeded all the same).
  void Ajouter(IPtr<TFichierReseau> AFichier) noexcept {
    std::unique_lock LVerrou(FVerrou);
    try {
      if (!FFil) {
        FFil = std::make_unique<std::thread>([this] { Fermer(); });
        FProcessus = ::getpid();
      }
      FFichiers.push_back(std::move(AFichier));
    } catch (...) {
      LVerrou.unlock();
      AFichier.reset();
      return;
    }
    FSignal.notify_one();
  }

 private:
  void Fermer() {
    std::unique_lock LVerrou(FVerrou);
    for (;;) {
      FSignal.wait(LVerrou, [&] { return FArret || !FFichiers.empty(); });
      if (FFichiers.empty()) return;
      IPtr<TFichierReseau> f = std::move(FFichiers.front());
      FFichiers.erase(FFichiers.begin());
      LVerrou.unlock();
      f.reset();
      LVerrou.lock();
    }
  }

  std::mutex FVerrou;
  std::condition_variable FSignal;
  std::vector<IPtr<TFichierReseau>> FFichiers;  // rarely more than one
  bool FArret = false;
  std::unique_ptr<std::thread> FFil;
  pid_t FProcessus = 0;
};

void FermerDeFond(IPtr<TFichierReseau> AFichier) noexcept {
  static TFermeturesDeFond LFermetures;
  LFermetures.Ajouter(std::move(AFichier));
}

// The text of a foreign exception: memory lacking has a text of its own.
UString TexteExceptionEtrangere(const std::exception& AException) {
  if (dynamic_cast<const std::bad_alloc*>(&AException)) return Charger(RS_MemoireInsuffisante);
  return DepuisUtf8(AException.what());
}

// Adds AResultat (or, when there is none, an error of text AMessage) under
// ATitre into AErreurs.
void AjouterResultatSous(const IPtr<IResultat>& AResultat, const UString& AMessage,
                         IPtr<IErreur>& AErreurs, const UString& ATitre) {
  if (!AErreurs) AErreurs = NouvelleErreur(ATitre);
  AErreurs->AjouterResultat(AResultat ? AResultat : IPtr<IResultat>(NouvelleErreur(AMessage)));
}

// The error carried by an exception of the base layer, added under ATitre.
void AjouterException(const EExceptionNet& AException, IPtr<IErreur>& AErreurs,
                      const UString& ATitre) {
  AjouterResultatSous(AException.GetResultat(), AException.Message(), AErreurs, ATitre);
}

// What a failing step reads or writes: a part of the file (its data or its
// commands), whose failure the step of the whole file reports in turn, or
// the whole file.
enum class TypePorteeEchec { Partie, Fichier };

// Within a handler of a step of reading titled ATitre: raises the read's
// failure for the exception being handled, its error added under ATitre into
// AErreurs. A conversion to redo and a missing file go on as they are; an
// abandonment too, its error added for a part only (the reader of the whole
// file reports it). Any other failure becomes EExceptionLectureFichier, but
// an unknown format of the whole file stays one; a foreign std::exception is
// left to the whole file.
[[noreturn]] void RelancerEchecLecture(IPtr<IErreur>& AErreurs, const UString& ATitre,
                                       TypePorteeEchec APortee) {
  const bool LFichier = APortee == TypePorteeEchec::Fichier;
  try {
    throw;
  } catch (const EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (const EExceptionFichierManquant&) {
    throw;
  } catch (const EExceptionAbandonLecture& x) {
    if (!LFichier) AjouterException(x, AErreurs, ATitre);
    throw;
  } catch (const EExceptionFormatFichierInconnu& x) {
    AjouterException(x, AErreurs, ATitre);
    if (LFichier) throw EExceptionFormatFichierInconnu(AErreurs);
  } catch (const EExceptionNet& x) {
    AjouterException(x, AErreurs, ATitre);
  } catch (const Exception& x) {
    AjouterResultatSous(nullptr, x.Message(), AErreurs, ATitre);
  } catch (const std::exception& x) {
    if (!LFichier) throw;
    AjouterResultatSous(nullptr, TexteExceptionEtrangere(x), AErreurs, ATitre);
  }
  throw EExceptionLectureFichier(AErreurs);
}

// Within a handler of a step of writing titled ATitre: raises the write's
// failure for the exception being handled. A physical failure goes on as it
// is; any other becomes EExceptionEcritureFichier, its error added under
// ATitre into AErreurs; a foreign std::exception is left to the whole file.
[[noreturn]] void RelancerEchecEcriture(IPtr<IErreur>& AErreurs, const UString& ATitre,
                                        TypePorteeEchec APortee) {
  try {
    throw;
  } catch (const EExceptionEcritureFichierPhysique&) {
    throw;
  } catch (const EExceptionNet& x) {
    AjouterException(x, AErreurs, ATitre);
  } catch (const Exception& x) {
    AjouterResultatSous(nullptr, x.Message(), AErreurs, ATitre);
  } catch (const std::exception& x) {
    if (APortee == TypePorteeEchec::Partie) throw;
    AjouterResultatSous(nullptr, TexteExceptionEtrangere(x), AErreurs, ATitre);
  }
  throw EExceptionEcritureFichier(AErreurs);
}

// Runs a function at the end of its scope.
template <class F>
class TALaFin {
 public:
  explicit TALaFin(F AFonction) : FFonction(std::move(AFonction)) {}
  TALaFin(const TALaFin&) = delete;
  TALaFin& operator=(const TALaFin&) = delete;
  ~TALaFin() { FFonction(); }

 private:
  F FFonction;
};

}  // namespace

int64_t TailleMaxFichierBase() {
  int64_t LMo = CTailleMaxFichierBaseMoDefaut;
  try {
    TRegistry LRegistre(HKEY_LOCAL_MACHINE);
    if (LRegistre.OpenKeyReadOnly(CKeyReglagesBase) &&
        LRegistre.ValueExists(CReglageTailleMaxFichierBaseMo)) {
      const int32_t LValeur = LRegistre.ReadInteger(CReglageTailleMaxFichierBaseMo);
      if (LValeur > 0) LMo = LValeur;
    }
  } catch (const Exception&) {
    // An unreadable key store leaves the default.
  }
  return LMo << 20;
}

TFichierNetBase::TFichierNetBase(INetBaseFichier* ANetBase, TBinaryFormatterClass AClasseFormatter,
                                 UString AExtension)
    : TObjetInterfacable(true),
      FExtension(std::move(AExtension)),
      FClasseFormatter(AClasseFormatter),
      FNetBase(ANetBase) {
  if (FNetBase) {
    FListeFormatters = FNetBase->GetListeNetFormatterClass();
    FContexte = FNetBase->GetContexteSerialisation();
  }
}

TFichierNetBase::~TFichierNetBase() {
  // The data outlive the container: they must no longer call it.
  for (TCustomNetDonnee* d : FNetDonnees)
    d->InvocateurSuppression()->Desabonner(
        TOnDeleteCustomNetDonnee::De<&TFichierNetBase::RetirerNetDonnee>(this));
}

// ---------------------------------------------------------------------------
// Names.

void TFichierNetBase::SetExtension(const UString& AExtension) {
  FExtension = AExtension;
  if (!FNomFichier.empty()) FNomFichier = TPath::ChangeFileExt(FNomFichier, FExtension);
}

void TFichierNetBase::SetChemin(const UString& AChemin, bool APrendreExtension, IPtr<IErreur>&) {
  if (AChemin.empty()) return;
  if (APrendreExtension) {
    UString LExtension = TPath::ExtractFileExt(AChemin);
    if (!LExtension.empty()) FExtension = std::move(LExtension);
  }
  FNomFichier = TPath::ChangeFileExt(AChemin, FExtension);
}

// ---------------------------------------------------------------------------
// The file on disk.

bool TFichierNetBase::EstOuvertValide() {
  return FFichierReseau && FFichierReseau->EstAccessible();
}

bool TFichierNetBase::Existe() {
  return !FNomFichier.empty() && TFile::Exists(FNomFichier);
}

bool TFichierNetBase::Supprimer() {
  if (!Existe()) return true;
  return TFichierReseau::SupprimerFichier(FNomFichier);
}

void TFichierNetBase::ViderFichier(const UString& AFichier, IPtr<IErreur>& AErreur) {
  if (!TFile::Exists(AFichier)) return;
  try {
    TFichierReseau::CreerFichier(AFichier, GOF_LectureEcriture, FClasseFormatter, false, true,
                                 false);
  } catch (const Exception& e) {
    AErreur = NouvelleErreur(Format(RS_CopieFichierImpossible, {FNomFichier, AFichier}));
    AErreur->AjouterResultat(NouvelleErreur(e.Message()));
  }
}

void TFichierNetBase::Copier(const UString& ACible, bool APartirDuDisque, IPtr<IErreur>& AErreur) {
  try {
    if (APartirDuDisque && Existe()) {
      IPtr<TFichierReseau> LSource = TFichierReseau::CreerFichier(
          FNomFichier, GOF_LectureSeule, FClasseFormatter, false, false, false);
      TFichierReseau::CreerCopie(LSource.get(), {}, ACible, GOF_LectureEcriture, true, true, false);
      return;
    }
    if (!APartirDuDisque && FFichierReseau) {
      TStream* LFlux = FFichierReseau->GetFlux();
      const int64_t LPosition = LFlux->GetPosition();
      TFichierReseau::CreerCopie(FFichierReseau.get(), FFichierReseau->GetClasseFormatter(), ACible,
                                 GOF_LectureEcriture, true, true, false);
      LFlux->SetPosition(LPosition);
      return;
    }
    AErreur = NouvelleErreur(Format(RS_CopieFichierImpossible, {FNomFichier, ACible}));
  } catch (const Exception& e) {
    AErreur = NouvelleErreur(Format(RS_CopieFichierImpossible, {FNomFichier, ACible}));
    AErreur->AjouterResultat(NouvelleErreur(e.Message()));
  }
}

void TFichierNetBase::EcrireContenuDans(IBinaryFormatter* AFormatter) {
  IPtr<TFichierReseau> LFichier = FFichierReseau;
  if (!LFichier)
    LFichier = TFichierReseau::CreerFichier(FNomFichier, GOF_LectureSeule, FClasseFormatter, false,
                                            false, true);
  if (AFormatter->EcrireFlux(LFichier->GetFlux()) == -1)
    throw EExceptionEcritureFichierPhysique(NouvelleErreur(Charger(RS_ErreurEcritureFlux)));
}

bool TFichierNetBase::AjouterDansCompresseur(TCompresseurZip* ACompresseur) {
  if (!FFichierReseau || !Existe()) return false;
  ACompresseur->AjouterFichierDepuisStream(FNomFichier, *FFichierReseau->GetFlux(), true);
  return true;
}

void TFichierNetBase::Creer(TypeModeOuvertureFichier AMode, IPtr<IErreur>&) {
  FFichierReseau = nullptr;
  // The file layer moves a former file aside and puts it back on failure.
  FFichierReseau =
      TFichierReseau::CreerFichier(FNomFichier, AMode, FClasseFormatter, true, true, false);
}

void TFichierNetBase::Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer,
                             IPtr<IErreur>& AErreur) {
  if (FFichierReseau) return;
  if (!Existe()) {
    AErreur = NouvelleErreur(Format(RS_FichierNExistePas, {FNomFichier}));
    return;
  }
  try {
    FFichierReseau = TFichierReseau::CreerFichier(FNomFichier, AMode, FClasseFormatter, false,
                                                  false, AReessayer);
  } catch (const Exception& e) {
    // The cause stays below, so that a file in use elsewhere can be told.
    AErreur = NouvelleErreur(Format(RS_OuvertureFichierImpossible, {FNomFichier}));
    AErreur->AjouterResultat(NouvelleErreur(e.Message()));
  }
}

void TFichierNetBase::Flush() {
  FCommandesEcritesDepuisFlush = false;
  if (!FFichierReseau) return;
  try {
    FFichierReseau->Synchroniser();
  } catch (const EOSError& e) {
    throw EExceptionEcritureFichierPhysique(NouvelleErreur(e.Message()));
  }
}

int64_t TFichierNetBase::Taille() {
  // The plain layouts declare no size allowance of their own.
  if (FFichierReseau) return FFichierReseau->GetFlux()->GetSize();
  return TFile::GetSize(FNomFichier);
}

int32_t TFichierNetBase::NumeroFormat() {
  TNetFormatterClass LClasse = FListeFormatters ? FListeFormatters->GetFormatterCourant() : nullptr;
  return LClasse ? LClasse->NumeroFormat() : 0;
}

void TFichierNetBase::Reouvrir(bool ASiInvalide) {
  if (EstOuvertValide()) return;
  if (!ASiInvalide)
    throw EExceptionEcritureFichier(NouvelleErreur(Charger(RS_FichierOuvertInvalide)));
  FFichierReseau = nullptr;
  TCollecteurErreurs LErreurs(Charger(RS_ReouvertureFichierImpossible));
  LErreurs.Etape([&](IPtr<IErreur>& e) { Ouvrir(FNetBase->GetModeOuverture(), false, e); });
  if (LErreurs.Erreur()) throw EExceptionEcritureFichier(LErreurs.Erreur());
}

// ---------------------------------------------------------------------------
// Registered data and partial sending.

void TFichierNetBase::AjouterNetDonnee(TCustomNetDonnee* ADonnee) {
  if (!ADonnee || std::find(FNetDonnees.begin(), FNetDonnees.end(), ADonnee) != FNetDonnees.end())
    return;
  FNetDonnees.push_back(ADonnee);
  ADonnee->InvocateurSuppression()->Abonner(
      TOnDeleteCustomNetDonnee::De<&TFichierNetBase::RetirerNetDonnee>(this));
}

void TFichierNetBase::RetirerNetDonnee(TCustomNetDonnee* ADonnee) {
  const auto LFin = std::remove(FNetDonnees.begin(), FNetDonnees.end(), ADonnee);
  if (LFin == FNetDonnees.end()) return;
  FNetDonnees.erase(LFin, FNetDonnees.end());
  ADonnee->InvocateurSuppression()->Desabonner(
      TOnDeleteCustomNetDonnee::De<&TFichierNetBase::RetirerNetDonnee>(this));
}

TCustomNetDonnee* TFichierNetBase::ChercherNetDonnee(const UString& ANom) const {
  for (TCustomNetDonnee* d : FNetDonnees)
    if (d->GetNom() == ANom) return d;
  return nullptr;
}

void TFichierNetBase::PlacerNetDonneeApres(TCustomNetDonnee* ADonnee,
                                           TCustomNetDonnee* APrecedente) {
  auto LDonnee = std::find(FNetDonnees.begin(), FNetDonnees.end(), ADonnee);
  if (LDonnee == FNetDonnees.end() || ADonnee == APrecedente) return;
  FNetDonnees.erase(LDonnee);
  auto LPrecedente = std::find(FNetDonnees.begin(), FNetDonnees.end(), APrecedente);
  FNetDonnees.insert(LPrecedente == FNetDonnees.end() ? FNetDonnees.begin() : LPrecedente + 1,
                     ADonnee);
}

void TFichierNetBase::SetEnvoiPartiel(bool AValeur) {
  if (AValeur == FEnvoiPartiel) return;
  FEnvoiPartiel = AValeur;
  if (AValeur)
    ActiverEnvoiPartiel();
  else
    DesactiverEnvoiPartiel();
}

void TFichierNetBase::ActiverEnvoiPartiel() {
  for (TCustomNetDonnee* d : std::vector<TCustomNetDonnee*>(FNetDonnees)) d->SetEnvoiPartiel(true);
}

void TFichierNetBase::DesactiverEnvoiPartiel() {
  for (TCustomNetDonnee* d : std::vector<TCustomNetDonnee*>(FNetDonnees)) d->SetEnvoiPartiel(false);
}

void TFichierNetBase::LireParametresBase(TNetFormatter*, IPtr<IErreur>&) {}
void TFichierNetBase::EcrireParametresBase(TNetFormatter*, IPtr<IErreur>&) {}

// ---------------------------------------------------------------------------
// Reading.

void TFichierNetBase::Lire(TArrayOfString* ANomsLus, IProgression* AProgression,
                           IPtr<IErreur>& AErreurs) {
  AErreurs = nullptr;
  FSituationEchec.clear();
  const UString LTitre = Format(RS_NetFichierLireErreur, {FNomFichier});
  TCollecteurErreurs LErreurs(AErreurs, LTitre);
  TNetFormatterPossede LFormatter;
  bool LReference = false;
  TALaFin LNettoyage([&] {
    if (LReference) FNetBase->SetFormateurLecture(nullptr);
    FFormatterLecture = nullptr;
    LFormatter.reset();
  });
  try {
    TNetFormatterClass LClasse =
        FListeFormatters ? FListeFormatters->ChercherFormatter(this) : nullptr;
    if (!LClasse)
      throw EExceptionFormatFichierInconnu(NouvelleErreur(Charger(RS_NetFichierFormatInconnu)));
    if (FNetBase->AEtat(EtatsNetBase::LectureFlux)) FNetBase->SetProduit(LClasse->GetProduit());
    LFormatter = LClasse->Creer(this);
    LFormatter->SetContexte(FContexte);
    FFormatterLecture = LFormatter.get();
    if (!FNetBase->EstLectureFluxPartielle()) {
      FNetBase->SetFormateurLecture(LFormatter.get());
      LReference = true;
    }

    FFormatterLecture->SetPartieLue(Charger(RS_PartieEntete));
    LErreurs.Etape([&](IPtr<IErreur>& e) { LireParametres(e); });
    if (AProgression && FNetBase->AEtat(EtatsNetBase::LectureFlux))
      AProgression->SetValeurMax(static_cast<uint32_t>(FNetDonnees.size() + 1));
    FDonneesLues = 0;
    LErreurs.Etape([&](IPtr<IErreur>& e) { LireDonnees(ANomsLus, AProgression, e); });
    // A file cut at a section's end, or whose next tag was lost, must not
    // read as a base whose remaining tables are empty.
    FFormatterLecture->SetPartieLue(Charger(RS_PartieApresDonnees));
    const int32_t LAnnoncees = FFormatterLecture->NombreDonneesAnnoncees();
    if (LAnnoncees >= 0 && FDonneesLues != LAnnoncees)
      throw EExceptionLectureFichier(
          NouvelleErreur(Format(RS_NetFichierDonneesManquantes, {LAnnoncees, FDonneesLues})));
    TStream* LFlux = FFormatterLecture->GetFlux();
    LErreurs.Etape([&](IPtr<IErreur>& e) { LireCommandes(e); });
    FFormatterLecture->SetPartieLue(Charger(RS_PartieFinFichier));
    if (LFlux->Restant() != 0)
      throw EExceptionLectureFichier(
          NouvelleErreur(Format(RS_NetFichierFinInattendue, {LFlux->Restant()})));
  } catch (...) {
    SituerEchecLecture();
    if (FSituationEchec.empty()) RelancerEchecLecture(AErreurs, LTitre, TypePorteeEchec::Fichier);
    // The place goes into the message of what is raised; the errors keep
    // each cause once.
    try {
      RelancerEchecLecture(AErreurs, LTitre, TypePorteeEchec::Fichier);
    } catch (Exception& x) {
      x.SetMessage(x.Message() + u" : " + FSituationEchec);
      throw;
    }
  }
}

void TFichierNetBase::SituerEchecLecture() {
  if (!FSituationEchec.empty()) return;
  UString LCause;
  try {
    throw;
  } catch (const EExceptionLectureCommandesSurConversion&) {
    // Not a damage: the file is to be converted first.
    return;
  } catch (const Exception& x) {
    LCause = x.Message();
  } catch (const std::exception& x) {
    LCause = TexteExceptionEtrangere(x);
  } catch (...) {
    return;
  }
  // No formatter: no layout took the file, which is decided by its header.
  const UString LPartie =
      FFormatterLecture ? FFormatterLecture->GetPartieLue() : Charger(RS_PartieEntete);
  const int64_t LPosition = FFormatterLecture ? FFormatterLecture->GetFlux()->GetPosition() : 0;
  FSituationEchec = Format(RS_LectureArreteeA, {LPartie, LPosition, LCause});
}

void TFichierNetBase::LireParametres(IPtr<IErreur>& AErreur) {
  FFormatterLecture->LireEnteteFichier(AErreur);
}

void TFichierNetBase::LireDonnees(TArrayOfString* ANomsLus, IProgression* AProgression,
                                  IPtr<IErreur>& AErreur) {
  const UString LTitre = Charger(RS_ErreurLectureDonnees);
  TCollecteurErreurs LErreurs(AErreur, LTitre);
  for (;;) {
    // The layout names the section once it has read its name.
    FFormatterLecture->SetPartieLue(Format(RS_PartieSectionNumero, {FDonneesLues + 1}));
    if (!FFormatterLecture->DebutDonnees()) break;
    ++FDonneesLues;
    LErreurs.Etape([&](IPtr<IErreur>& e) {
      TCustomNetDonnee* LDonnee = nullptr;
      try {
        FFormatterLecture->LireNetDonnee(LDonnee, e);
      } catch (...) {
        SituerEchecLecture();
        RelancerEchecLecture(AErreur, LTitre, TypePorteeEchec::Partie);
      }
      if (LDonnee && ANomsLus) {
        UString LNom;
        LDonnee->GetNomClasseTable(LNom);
        if (!LNom.empty()) ANomsLus->Ajouter(LNom);
      }
    });
    if (AProgression) AProgression->Progresser(1);
  }
}

void TFichierNetBase::LireCommandes(IPtr<IErreur>& AErreur) {
  const UString LTitre = Format(RS_ErreurLectureCommandes, {FNomFichier});
  TCollecteurErreurs LErreurs(AErreur, LTitre);
  bool LPremiere = true;
  int32_t LNumero = 1;
  try {
    for (;; ++LNumero) {
      FFormatterLecture->SetPartieLue(Format(RS_PartieCommande, {LNumero}));
      if (!FFormatterLecture->DebutCommandes()) break;
      if (LPremiere) {
        LPremiere = false;
        // Commands are replayed only on the tables of the version that wrote them.
        const TypeVersion LProgramme(FNetBase->GetVersionProgramme(), 3);
        if (FNetBase->GetVersionFichier() < LProgramme)
          throw EExceptionLectureCommandesSurConversion(NouvelleErreur(LTitre));
        FNetBase->AjouterEtat(EtatsNetBase::CommandesLues);
      }
      IPtr<TCommandeModification> LCommande;
      LErreurs.Etape([&](IPtr<IErreur>& e) { FFormatterLecture->LireCommande(LCommande, e); });
      if (LCommande && LCommande->GetCible()) {
        // What the application answers is not reported: the read goes on.
        IPtr<IResultat> LResultat;
        LCommande->GetCible()->ExecuterCommande(LCommande.get(), LResultat);
      }
    }
  } catch (...) {
    SituerEchecLecture();
    RelancerEchecLecture(AErreur, LTitre, TypePorteeEchec::Partie);
  }
}

// ---------------------------------------------------------------------------
// Writing.

// Sends a growing image to the temporary file of a full write. Each sending
// writes what the image added since the previous one, and below that the runs
// it changed (a section's size filled in afterwards); a sending waits until
// KEnvoiMinimal bytes were added. A section that makes a run of bytes apart
// from the image (a table's slices) may have them sent by a thread of its
// own meanwhile: the suite, which any other sending waits for. The first
// failure ends the sending and removes the temporary file; the build goes on
// (its own errors come first), and the end of the write then raises that
// failure as the copy of a whole image would.
class TFichierNetBase::TEnvoiImage {
 public:
  static constexpr int64_t KEnvoiMinimal = int64_t(256) << 10;

  TEnvoiImage(TMemoryStream& AImage, const TFichierReseau& AActuel)
      : FImage(AImage),
        FTemporaire(AActuel.GetNomFichier() + u".tmp"),
        FMode(AActuel.GetMode()),
        FClasse(AActuel.GetClasseFormatter()) {}
  ~TEnvoiImage() {
    ArreterSuite();
    Abandonner();
  }
  TEnvoiImage(const TEnvoiImage&) = delete;
  TEnvoiImage& operator=(const TEnvoiImage&) = delete;

  // Sends once KEnvoiMinimal bytes or more wait to be sent: sending each
  // section as it ends cost two system calls per small table.
  void EnvoyerSiAssez() {
    if (FImage.GetSize() - FEnvoye >= KEnvoiMinimal) Envoyer();
  }
  // Never raises: a failure waits for Terminer. Up to AFin only (within the
  // image), when bytes past it are not the image's yet.
  void Envoyer(int64_t AFin = INT64_MAX) {
    AttendreSuite();
    if (FEchec) return;
    try {
      TStream* LFlux = Flux();
      const int64_t LTaille = std::min(FImage.GetSize(), AFin);
      const std::vector<TMemoryStream::TPlage> LChanges = FImage.PrendreChanges();
      if (LTaille < FEnvoye) FEnvoye = LTaille;
      // Cut, or written past the image's end by a suite given up.
      if (FFinFichier > LTaille) {
        LFlux->SetSize(LTaille);
        FFinFichier = LTaille;
      }
      for (const TMemoryStream::TPlage& p : LChanges)
        if (std::max<int64_t>(p.Debut, 0) < std::min(p.Fin, FEnvoye))
          EnvoyerPlage(*LFlux, std::max<int64_t>(p.Debut, 0), std::min(p.Fin, FEnvoye));
      if (FEnvoye < LTaille) EnvoyerPlage(*LFlux, FEnvoye, LTaille);
      FEnvoye = LTaille;
    } catch (...) {
      Echouer(std::current_exception());
    }
  }
  // The temporary file holding the whole image, once the last changes are
  // sent. Raises the failure of the sending (no temporary file is left then).
  IPtr<TFichierReseau> Terminer() {
    Envoyer();
    if (FEchec) std::rethrow_exception(FEchec);
    return std::exchange(FFichier, nullptr);
  }

  // The suite: the image is sent up to its position first (what lies past it
  // is a margin of room not written yet); the pieces then go there, in the
  // order given, where the image is to hold them. False, no suite, when the
  // sending failed or went past the position.
  bool OuvrirSuite() {
    AttendreSuite();
    const int64_t LPosition = FImage.GetPosition();
    if (FEchec || FEnvoye > LPosition) return false;
    if (FFinFichier > LPosition) Envoyer(LPosition);
    if (FEchec) return false;
    // What the file lacks below the position is copied for the thread,
    // which makes the file and sends it first, even when the suite is
    // given up: the pieces need not wait for either.
    FSuite = std::make_unique<TSuite>();
    auto Copier = [&](int64_t ADebut, int64_t AFin) {
      const uint8_t* o = FImage.Octets().data();
      FSuite->Avant.push_back({ADebut, std::vector<uint8_t>(o + ADebut, o + AFin)});
    };
    for (const TMemoryStream::TPlage& p : FImage.PrendreChanges())
      if (std::max<int64_t>(p.Debut, 0) < std::min(p.Fin, FEnvoye))
        Copier(std::max<int64_t>(p.Debut, 0), std::min(p.Fin, FEnvoye));
    if (FEnvoye < LPosition) Copier(FEnvoye, LPosition);
    FEnvoye = LPosition;
    FSuite->Position = LPosition;
    try {
      FSuite->Fil = std::thread([this] { EnvoyerSuite(); });
    } catch (...) {
      // Those bytes counted as sent: the write fails.
      FSuite.reset();
      Echouer(std::current_exception());
      return false;
    }
    return true;
  }
  // A piece of the suite, kept alive until sent.
  void AjouterSuite(std::shared_ptr<const std::vector<uint8_t>> AOctets) {
    if (!FSuite) return;
    const std::lock_guard LVerrou(FSuite->Verrou);
    FSuite->Total += int64_t(AOctets->size());
    FSuite->Pieces.push_back(std::move(AOctets));
    FSuite->Signal.notify_one();
  }
  // No piece follows. APlacee: the image holds them all after the position
  // the suite started at, so they count as sent; else they are given up,
  // the file cut at the next sending if they went past the image.
  void FermerSuite(bool APlacee) {
    if (!FSuite) return;
    if (!APlacee) {
      ArreterSuite();
      return;
    }
    {
      const std::lock_guard LVerrou(FSuite->Verrou);
      FSuite->Fin = true;
      FSuite->Signal.notify_one();
      FEnvoye += FSuite->Total;
    }
  }

 private:
  struct TSuite {
    // The image's bytes sent first, at their places.
    std::vector<std::pair<int64_t, std::vector<uint8_t>>> Avant;
    std::thread Fil;
    std::mutex Verrou;
    std::condition_variable Signal;
    std::deque<std::shared_ptr<const std::vector<uint8_t>>> Pieces;
    int64_t Total = 0;     // bytes given
    int64_t Position = 0;  // in the file, of the next piece
    bool Fin = false;
    bool Arret = false;
    std::exception_ptr Echec;
  };

  TStream* Flux() {
    if (!FFichier) FFichier = TFichierReseau::CreerTemporaire(FTemporaire, FMode, FClasse);
    return FFichier->GetFlux();
  }
  // On the suite's thread: the file is its own until joined.
  void EnvoyerSuite() {
    TSuite& s = *FSuite;
    try {
      TStream* LFlux = Flux();
      for (const auto& [LDebut, LOctets] : s.Avant) {
        LFlux->Seek(LDebut, soBeginning);
        LFlux->WriteBuffer(LOctets.data(), int64_t(LOctets.size()));
        LancerEcritureDisque(*LFlux, LDebut, LDebut + int64_t(LOctets.size()));
      }
      LFlux->Seek(s.Position, soBeginning);
      int64_t LLance = s.Position;
      for (;;) {
        std::shared_ptr<const std::vector<uint8_t>> LPiece;
        {
          std::unique_lock LVerrou(s.Verrou);
          s.Signal.wait(LVerrou, [&] { return s.Arret || s.Fin || !s.Pieces.empty(); });
          if (s.Arret || s.Pieces.empty()) break;
          LPiece = std::move(s.Pieces.front());
          s.Pieces.pop_front();
        }
        LFlux->WriteBuffer(LPiece->data(), int64_t(LPiece->size()));
        s.Position += int64_t(LPiece->size());
        if (s.Position - LLance >= KEnvoiMinimal) {
          LancerEcritureDisque(*LFlux, LLance, s.Position);
          LLance = s.Position;
        }
      }
      LancerEcritureDisque(*LFlux, LLance, s.Position);
    } catch (...) {
      s.Echec = std::current_exception();
    }
  }
  void AttendreSuite() {
    if (!FSuite) return;
    FSuite->Fil.join();
    FFinFichier = std::max(FFinFichier, FSuite->Position);
    std::exception_ptr LEchec = FSuite->Echec;
    FSuite.reset();
    if (LEchec) Echouer(LEchec);
  }
  void ArreterSuite() {
    if (!FSuite) return;
    {
      const std::lock_guard LVerrou(FSuite->Verrou);
      FSuite->Arret = true;
      FSuite->Signal.notify_one();
    }
    AttendreSuite();
  }
  void EnvoyerPlage(TStream& AFlux, int64_t ADebut, int64_t AFin) {
    AFlux.Seek(ADebut, soBeginning);
    constexpr int64_t KBloc = int64_t(1) << 20;
    const uint8_t* LOctets = FImage.Octets().data();
    for (int64_t p = ADebut; p < AFin; p += KBloc)
      AFlux.WriteBuffer(LOctets + p, std::min(KBloc, AFin - p));
    FFinFichier = std::max(FFinFichier, AFin);
    LancerEcritureDisque(AFlux, ADebut, AFin);
  }
  // The disk writes them while the next sections are built.
  static void LancerEcritureDisque(TStream& AFlux, int64_t ADebut, int64_t AFin) {
    if (auto* f = dynamic_cast<TFileStream*>(&AFlux))
      f->LancerEcritureDisque(ADebut, AFin - ADebut);
  }
  void Echouer(std::exception_ptr AEchec) {
    if (!FEchec) FEchec = std::move(AEchec);
    Abandonner();
  }
  void Abandonner() {
    if (!FFichier) return;
    FFichier.reset();
    SystemeFichiers().Supprimer(TPath::VersNatif(FTemporaire));
  }

  TMemoryStream& FImage;
  const UString FTemporaire;
  const TypeModeOuvertureFichier FMode;
  const TBinaryFormatterClass FClasse;
  IPtr<TFichierReseau> FFichier;
  int64_t FEnvoye = 0;      // bytes of the image in the temporary file
  int64_t FFinFichier = 0;  // the end of what was written to it
  std::exception_ptr FEchec;
  std::unique_ptr<TSuite> FSuite;
};

bool TFichierNetBase::OuvrirSuiteImage() {
  return FEnvoi && FEnvoi->OuvrirSuite();
}
void TFichierNetBase::AjouterSuiteImage(std::shared_ptr<const std::vector<uint8_t>> AOctets) {
  FEnvoi->AjouterSuite(std::move(AOctets));
}
void TFichierNetBase::FermerSuiteImage(bool APlacee) {
  FEnvoi->FermerSuite(APlacee);
}

void TFichierNetBase::Ecrire(IBinaryFormatter* ADestination, IProgression* AProgression,
                             IPtr<IErreur>& AErreurs) {
  AErreurs = nullptr;
  const bool LPropre = ADestination == nullptr;
  if (LPropre && !FFichierReseau) Reouvrir(true);
  TNetFormatterClass LClasse = FListeFormatters ? FListeFormatters->GetFormatterCourant() : nullptr;
  if (!LClasse) {
    AErreurs = NouvelleErreur(Charger(RS_NetFichierAucuneClasseEcriture));
    return;
  }
  const UString LTitre = Format(RS_NetFichierEcrireErreur, {FNomFichier});
  TCollecteurErreurs LErreurs(AErreurs, LTitre);

  // The image is built through a network file over memory, put in place of
  // the open one for the time of the build.
  TMemoryStream LImage(std::move(FImageGardee));
  LImage.Clear();
  TALaFin LImageGardee([&] {
    if (LImage.Octets().capacity() > KImageGardeeMax) return;
    FImageGardee = std::move(LImage.Octets());
    FImageGardee.clear();
  });
  // Reserved from what the data announce, not from the file (it may hold
  // commands appended, or a tail grown outside). The reservation is only a
  // help: without it the image grows.
  try {
    LImage.Octets().reserve(static_cast<size_t>(
        std::clamp<int64_t>(EstimerTailleImage(LClasse->GetEncodage()), 0, KReserveImageMax)));
  } catch (const std::bad_alloc&) {
  }
  // Its own file on disk is sent its image while the image is built.
  std::optional<TEnvoiImage> LEnvoi;
  if (LPropre && !FFichierReseau->GetNomFichier().empty()) LEnvoi.emplace(LImage, *FFichierReseau);
  {
    IPtr<TFichierReseau> LGarde = FFichierReseau;
    FFichierReseau = Nouveau<TFichierReseau>(&LImage, FClasseFormatter, false);
    TNetFormatterPossede LFormatter;
    FEnvoi = LEnvoi ? &*LEnvoi : nullptr;
    TALaFin LRestauration([&] {
      FEnvoi = nullptr;
      FFormatterEcriture = nullptr;
      LFormatter.reset();
      FFichierReseau = LGarde;
    });
    try {
      LFormatter = LClasse->Creer(this);
      LFormatter->SetContexte(FContexte);
      FFormatterEcriture = LFormatter.get();
      LFormatter->GetFlux()->SetPosition(0);
      LErreurs.Etape([&](IPtr<IErreur>& e) { EcrireParametres(e); });
      EnvoyerImage();
      LErreurs.Etape([&](IPtr<IErreur>& e) { EcrireDonnees(AProgression, e); });
    } catch (...) {
      RelancerEchecEcriture(AErreurs, LTitre, TypePorteeEchec::Fichier);
    }
  }

  if (!LPropre) {
    if (FNetBase->AEtat(EtatsNetBase::EcritureFlux)) {
      CopierImageDans(LImage, ADestination->GetFlux());
      return;
    }
    bool LEcrit = false;
    try {
      LEcrit = ADestination->EcrireFlux(&LImage) != -1;
    } catch (const Exception& x) {
      throw EExceptionEcritureFichierPhysique(NouvelleErreur(x.Message()));
    }
    if (!LEcrit) throw EExceptionEcritureFichierPhysique(NouvelleErreur(LTitre));
    return;
  }
  RemplacerParImage(LImage, LEnvoi ? &*LEnvoi : nullptr);
  // The new file was synced before it took the name: nothing is left to sync.
  FCommandesEcritesDepuisFlush = false;
}

void TFichierNetBase::EnvoyerImage() {
  if (FEnvoi) FEnvoi->EnvoyerSiAssez();
}

int64_t TFichierNetBase::EstimerTailleImage(TypeEncodage AEncodage) const {
  // The header and the parameters, with the sections' envelopes.
  constexpr int64_t KEnteteEtParametres = 64 * 1024;
  int64_t LTaille = KEnteteEtParametres;
  for (TCustomNetDonnee* d : FNetDonnees) LTaille += d->EstimerTailleStockee(AEncodage);
  return LTaille;
}

void TFichierNetBase::EcrireParametres(IPtr<IErreur>& AErreur) {
  FFormatterEcriture->EcrireEnteteFichier(AErreur);
}

void TFichierNetBase::EcrireDonnees(IProgression* AProgression, IPtr<IErreur>& AErreur) {
  const UString LTitre = Format(RS_ErreurEcritureDonnees, {FNomFichier});
  TCollecteurErreurs LErreurs(AErreur, LTitre);
  for (TCustomNetDonnee* d : std::vector<TCustomNetDonnee*>(FNetDonnees)) {
    LErreurs.Etape([&](IPtr<IErreur>& e) {
      try {
        FFormatterEcriture->EcrireNetDonnee(d, e);
      } catch (...) {
        RelancerEchecEcriture(AErreur, LTitre, TypePorteeEchec::Partie);
      }
    });
    EnvoyerImage();
    if (AProgression) AProgression->Progresser(1);
  }
}

// Copies the whole image into ACible at its position; a short or failed copy
// raises EExceptionEcritureFichierPhysique.
void TFichierNetBase::CopierImageDans(TMemoryStream& AImage, TStream* ACible) {
  // Written straight from the image's bytes, by blocks.
  constexpr int64_t KBloc = int64_t(1) << 20;
  const uint8_t* LOctets = AImage.Octets().data();
  int64_t LCopie = 0;
  try {
    for (const int64_t LTaille = AImage.GetSize(); LCopie < LTaille;) {
      const int64_t n = std::min(KBloc, LTaille - LCopie);
      ACible->WriteBuffer(LOctets + LCopie, n);
      LCopie += n;
    }
  } catch (const Exception& x) {
    throw EExceptionEcritureFichierPhysique(NouvelleErreur(x.Message()));
  }
}

// Puts the image in place of the open file. A file on disk is replaced
// through "<file>.tmp": written, synced, renamed over the file, the folder
// synced; the new file is held in the same mode as the former one, which is
// held until the rename, so no other process can take the base in between.
// On failure before the rename the former file is untouched and the
// temporary file removed.
void TFichierNetBase::RemplacerParImage(TMemoryStream& AImage, TEnvoiImage* AEnvoi) {
  TFichierReseau* LActuel = FFichierReseau.get();
  if (LActuel->GetNomFichier().empty()) {
    // A network file over memory (a read provider's): rewritten in place.
    TStream* LFlux = LActuel->GetFlux();
    try {
      LFlux->SetSize(0);
      LFlux->SetPosition(0);
    } catch (const Exception& x) {
      throw EExceptionEcritureFichierPhysique(NouvelleErreur(x.Message()));
    }
    CopierImageDans(AImage, LFlux);
    return;
  }

  const UString LCible = LActuel->GetNomFichier();
  const UString LTemporaire = LCible + u".tmp";
  IPtr<TFichierReseau> LNouveau;
  try {
    if (AEnvoi) {
      LNouveau = AEnvoi->Terminer();
    } else {
      LNouveau = TFichierReseau::CreerTemporaire(LTemporaire, LActuel->GetMode(),
                                                 LActuel->GetClasseFormatter());
      CopierImageDans(AImage, LNouveau->GetFlux());
    }
    LNouveau->RemplacerFichier(LCible, LActuel);
  } catch (const Exception& x) {
    const bool LRemplace = LNouveau && LNouveau->GetNomFichier() == LCible;
    if (LRemplace) {
      // Renamed, but the folder could not be synced: the new file is the
      // base now and stays held.
      FFichierReseau = LNouveau;
    } else if (LNouveau) {
      LNouveau.reset();
      SystemeFichiers().Supprimer(TPath::VersNatif(LTemporaire));
    }
    if (dynamic_cast<const EExceptionEcritureFichierPhysique*>(&x)) throw;
    throw EExceptionEcritureFichierPhysique(NouvelleErreur(x.Message()));
  }
  IPtr<TFichierReseau> LAncien = std::exchange(FFichierReseau, LNouveau);
  if (AImage.GetSize() >= TFermeturesDeFond::KTailleMinimale) FermerDeFond(std::move(LAncien));
}

void TFichierNetBase::EcrireCommandes(const TypeCommandesSerialisees& ACommandes, IPtr<IErreur>&) {
  const UString LTitre = Format(RS_NetFichierEcrireCommandesErreur, {FNomFichier});
  if (!FFichierReseau) throw EExceptionEcritureFichier(NouvelleErreur(LTitre));
  TALaFin LDrapeau([&] { FCommandesEcritesDepuisFlush = true; });

  TMemoryStream LCommandes;
  for (const TypeCommandeSerialisee& c : ACommandes)
    if (c.Actions.Contient(ACS_EcritureDansFichier) && !c.Flux.empty())
      LCommandes.WriteBuffer(c.Flux.data(), static_cast<int64_t>(c.Flux.size()));
  if (LCommandes.GetSize() == 0) return;

  TStream* LFlux = FFichierReseau->GetFlux();
  const int64_t LFin = LFlux->Seek(0, soEnd);
  // A command cut short would make the journal unreadable: what was
  // appended is cut off again.
  auto LCouper = [&] {
    try {
      LFlux->SetSize(LFin);
      LFlux->Seek(0, soEnd);
    } catch (const Exception&) {
    }
  };
  int64_t LCopie = -1;
  try {
    LCopie = LFlux->CopyFrom(LCommandes, 0);
  } catch (const Exception& x) {
    LCouper();
    IPtr<IErreur> LErreur;
    AjouterErreur(x.Message(), LErreur, LTitre);
    throw EExceptionEcritureFichier(LErreur);
  }
  if (LCopie != LCommandes.GetSize()) {
    LCouper();
    throw EExceptionEcritureFichier(NouvelleErreur(LTitre));
  }
}

}  // namespace tessaron
