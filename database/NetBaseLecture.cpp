// TNetBase: checking a base file and its version, opening it under a list of
// open modes, reading it from its file (through an in-memory copy, the file
// staying locked) or from a stream, initialising and creating a base, and
// writing it whole to its file or into a stream.
#include <algorithm>
#include <cerrno>
#include <exception>
#include <new>
#include <set>
#include <typeinfo>
#include <vector>

#include "database/ArticlesInitiauxSansService.h"
#include "database/BaseXi.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/FichierNetBase.h"
#include "database/IdentsEcriture.h"
#include "database/ListeNetFormatterClass.h"
#include "database/NetBase.h"
#include "database/NetBaseOutils.h"
#include "database/NetFormatter.h"
#include "database/NetXi.h"
#include "database/Ressources.h"
#include "foundation/noyau/CalculParallele.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/MemoireGrande.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/ArrayOfString.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/CvPatience.h"

namespace tessaron {

namespace {

// Ends the message of a failed read of a file that nothing wrote.
TS_RESOURCESTRING(RS_LectureFichierNonModifie, u"Le fichier n'a pas été modifié.");

using outils_netbase::DansRapport;
using outils_netbase::ErreurDe;
using outils_netbase::ErreurOuEtrangere;
using outils_netbase::ErreurTexte;
using outils_netbase::Premiers;

// Where and why the header of ANomFichier cannot be read, for a file whose
// version no layout could read ("en-tête, octet 12 : ..."); empty when it
// cannot be told. The file is opened read-only for the time of the call.
UString SituationEnteteIllisible(IListeNetFormatterClass* AListe, const UString& ANomFichier) {
  // Opens the file again only to explain a failure that is already established, so an Exception
  // raised here yields an empty text instead of replacing the error that VerifierFichier is
  // building.
  try {
    IPtr<TFichierReseau> LFichier = TFichierReseau::CreerFichier(
        ANomFichier, GOF_LectureSeule, TBinaryFormatterClass::De<TBinaryFormatter>(), false, false,
        false);
    IFormatter* LFormatter = LFichier->GetFormatter();
    TNetFormatterClass LClasse =
        AListe->ChercherFormatterDeFlux(LFormatter, TPath::ExtractFileExt(ANomFichier));
    // No layout recognises the stream, so the message gives position 0 and the two bytes found
    // there. A file of 0 or 1 byte cannot hold that word and is reported as too short, with its
    // size.
    if (!LClasse) {
      TStream* f = LFormatter->GetFlux();
      const int64_t LTaille = f->GetSize();
      if (LTaille < 2)
        return Format(RS_LectureArreteeA,
                      {Charger(RS_PartieEntete), 0, Format(RS_FichierTropCourt, {LTaille})});
      uint8_t o[2] = {};
      f->Seek(0, soBeginning);
      f->ReadBuffer(o, 2);
      // The little-endian word that the layouts compare.
      const char16_t* KHex = u"0123456789abcdef";
      // The second byte comes first, high nibble before low. With o[0] = 0x34 and o[1] = 0x12 the
      // text is "0x1234".
      const UString LSignature{
          u'0', u'x', KHex[o[1] >> 4], KHex[o[1] & 15], KHex[o[0] >> 4], KHex[o[0] & 15]};
      return Format(RS_LectureArreteeA,
                    {Charger(RS_PartieEntete), 0, Format(RS_SignatureInconnue, {LSignature})});
    }
    TNetFormatterPossede LLecteur = LClasse->CreerSur(LFormatter);
    TypeVersion LVersion;
    TypeProduitCorvalis LProduit = PCV_NONASSIGNE;
    // A header that reads correctly this time, or a failure for which the reader gives no cause,
    // leaves nothing to locate. The caller then falls back on its plain message.
    if (LLecteur->LireVersion(LVersion, LProduit) == 1 || LLecteur->GetCauseEchecVersion().empty())
      return {};
    return Format(RS_LectureArreteeA,
                  {Charger(RS_PartieEntete), LLecteur->GetPositionEchecVersion(),
                   LLecteur->GetCauseEchecVersion()});
  } catch (const Exception&) {
    return {};
  }
}

// Where the last read of the container AFichier stopped, when it failed.
UString SituationEchecLecture(IFichierNetBase* AFichier) {
  // A container of another implementation of IFichierNetBase keeps no such place, so the cast
  // gives null and the answer is empty. SituerAbandon then leaves the message as it is.
  auto* c = dynamic_cast<TFichierNetBase*>(AFichier);
  return c ? c->GetSituationEchecLecture() : UString();
}

// Completes the message of the abandonment of a read with the file (none
// for a stream) and the place where reading stopped, when ASituation tells
// it. A silent abandonment stays silent.
void SituerAbandon(EExceptionAbandonLecture& AAbandon, const UString& ANomFichier,
                   const UString& ASituation) {
  if (ASituation.empty() || AAbandon.Message().empty()) return;
  const UString LMessage =
      ANomFichier.empty()
          ? Format(RS_EchecLectureFluxSitue, {AAbandon.Message(), ASituation})
          : Format(RS_EchecLectureSitue, {AAbandon.Message(), ANomFichier, ASituation});
  // The exception is changed in place and keeps its title, its cause and its errors. The test
  // above also means that a message is never built around an empty place.
  AAbandon.AffecterMessageEtTitre(LMessage, AAbandon.Titre());
}

// Holds the base's publisher batch open until ended or destroyed.
class TLotPublisher {
 public:
  // A base without TBaseXi, or one whose publisher is null, makes the whole object a no-op, so
  // callers need not test FBaseXi first.
  explicit TLotPublisher(TBaseXi* ABase) : FPublisher(ABase ? ABase->Publisher() : nullptr) {
    if (FPublisher) FPublisher->InhiberEvenementsBase();
  }
  ~TLotPublisher() { Terminer(); }
  TLotPublisher(const TLotPublisher&) = delete;
  TLotPublisher& operator=(const TLotPublisher&) = delete;
  // Clearing the pointer makes a second call harmless. Lire relies on it: it ends the batch before
  // announcing the loaded base, again on its common exit path, and the destructor calls this once
  // more.
  void Terminer() {
    if (FPublisher) FPublisher->DesinhiberEvenementsBase();
    FPublisher = nullptr;
  }

 private:
  TPublisherBaseXi* FPublisher;
};

// Within a handler of the read of a base: accumulates the error of the
// exception being handled (unless already collected), then the abandonment
// of cause ACause that the read raises, with every error collected. An
// exception neither Exception nor std::exception is answered as it is.
std::exception_ptr AbandonDeLecture(TCollecteurErreurs& AErreurs, TypeCauseAbandonLecture ACause,
                                    const UString& ANomFichier, const UString& ASituation) {
  // The result is returned and not thrown, so that Lire can restore its states and end its batch
  // before raising it. This must run inside a catch block, because the error is taken from the
  // exception being handled.
  std::exception_ptr LEtrangere;
  const IPtr<IErreur> e = ErreurOuEtrangere(LEtrangere);
  if (LEtrangere) return LEtrangere;
  // An exception coming from a step may carry an error that the report already contains. Adding it
  // without this test would show the same error twice.
  if (!DansRapport(AErreurs.Erreur(), e)) AErreurs.Cumuler(e);
  EExceptionAbandonLecture x(ACause, AErreurs.Erreur());
  SituerAbandon(x, ANomFichier, ASituation);
  return std::make_exception_ptr(x);
}

// A file of some megabytes is read by parts on several threads: one thread
// copies from the page cache at a fraction of what the memory takes.
constexpr int64_t KPartLectureFichier = int64_t{1} << 20;
constexpr size_t KFilsLectureFichier = 8;

// The ATaille bytes of the open file ADescripteur from its start, into
// ACible, by parts of at least KPartLectureFichier read at their offsets.
// Raises as a stream's short read does ("Erreur de lecture du flux").
void LireFichierParParts(int ADescripteur, uint8_t* ACible, int64_t ATaille) {
  // Rounds up, so that a last incomplete part is counted. A size of 2,621,440 bytes (2.5 MiB)
  // gives (2,621,440 + 1,048,575) / 1,048,576 = 3 parts, at offsets 0, 1,048,576 and 2,097,152,
  // the last one holding 524,288 bytes.
  const auto LParts =
      static_cast<size_t>((ATaille + KPartLectureFichier - 1) / KPartLectureFichier);
  PourTranches(
      LParts, 1,
      [&](size_t ADebut, size_t AFin) {
        // A slice holds the parts from ADebut up to, but not including, AFin. Slices do not
        // overlap, so the threads write into separate ranges of ACible without a lock. The
        // std::min stops the last slice at the end of the file.
        int64_t p = static_cast<int64_t>(ADebut) * KPartLectureFichier;
        const int64_t LFin = std::min(ATaille, static_cast<int64_t>(AFin) * KPartLectureFichier);
        // One call may return fewer bytes than asked, so the loop resumes at the new offset until
        // the slice is full.
        while (p < LFin) {
          const ssize_t r = SystemeFichiers().LireA(
              ADescripteur, ACible + p, static_cast<size_t>(LFin - p), static_cast<off_t>(p));
          // A read interrupted by a signal is simply tried again. A result of 0 means that the
          // file ends before the size measured earlier: it must raise, since p would no longer
          // advance and the loop would not end.
          if (r < 0 && errno == EINTR) continue;
          if (r <= 0) throw EReadError(Charger(RS_ErreurLectureFlux));
          p += r;
        }
      },
      KFilsLectureFichier);
}

}  // namespace

// --- Read providers.

TFournisseurFluxLecture::~TFournisseurFluxLecture() = default;

// Replaces the container's file by an in-memory one that uses the same formatter class, or a
// default one when the container has no file. RemplirFlux must run before the exchange, since it
// may read from the file that the container still holds.
void TFournisseurFluxLecture::InstallerFlux(IFichierNetBase* AFichier) {
  IPtr<TFichierReseau> LPropre(AFichier->GetFichierReseau());
  auto* LFlux = new TMemoryStream();
  auto LMemoire = Nouveau<TFichierReseau>(
      LFlux, LPropre ? LPropre->GetClasseFormatter() : TBinaryFormatterClass(), true);
  RemplirFlux(LFlux, AFichier);
  LFlux->Seek(0, soBeginning);
  // The container's own file stays open, and locked, while the copy is read.
  FFichierConteneur = std::move(LPropre);
  FFichierMemoire = LMemoire;
  AFichier->SetFichierReseau(std::move(LMemoire));
  // Set last: if RemplirFlux raises, the container still has its own file and RestaurerFlux finds
  // nothing to undo.
  FInstalle = true;
}

// Puts the container's own file back and lets go of the copy. Lire calls it after a success and
// from its failure handler, even when InstallerFlux itself failed, hence the test of FInstalle.
void TFournisseurFluxLecture::RestaurerFlux(IFichierNetBase* AFichier) {
  if (!FInstalle) return;
  FInstalle = false;
  AFichier->SetFichierReseau(std::move(FFichierConteneur));
  FFichierConteneur = nullptr;
  FFichierMemoire = nullptr;
}

void TFournisseurFluxLectureFichiersVerrouilles::RemplirFlux(TMemoryStream* AFlux,
                                                             IFichierNetBase* AFichier) {
  // The container must already have an open file, since this provider does not open one itself.
  // OuvrirFichier given an empty list of modes tries nothing and raises nothing, so a container
  // that is still closed is detected here.
  TFichierReseau* f = AFichier->GetFichierReseau();
  if (!f || !f->GetFlux())
    throw EExceptionLectureFichier(
        ErreurTexte(Format(RS_FichierNonVerrouille, {AFichier->GetNomFichier()})));
  TStream* LSource = f->GetFlux();
  const int64_t LTaille = LSource->GetSize();
  // Checked before anything is copied: a file grown far beyond any base
  // (a sparse tail) would cost its whole size in memory.
  const int64_t LMax = TailleMaxFichierBase();
  // A file of exactly the maximum size is accepted. The message carries the size, the limit and
  // the name of the setting, so that the limit can be changed for a base that really is larger.
  if (LTaille > LMax)
    throw EExceptionLectureFichier(
        ErreurTexte(Format(RS_FichierBaseTropGros, {AFichier->GetNomFichier(), LTaille, LMax,
                                                    CReglageTailleMaxFichierBaseMo})));
  LSource->Seek(0, soBeginning);
  // Read whole straight into the copy's memory, sized at once: no buffer
  // between the file and the copy; a plain file of some megabytes by parts
  // at their offsets. A short read raises as the stream's reads do.
  std::vector<uint8_t>& LOctets = AFlux->Octets();
  // A negative size becomes 0 here, because converting it directly to size_t would ask for an
  // enormous buffer.
  const size_t LOctetsVoulus = static_cast<size_t>(std::max<int64_t>(LTaille, 0));
  // Faulted in by huge pages where the system has them: a base of some
  // megabytes took a fault per 4 KB page.
  LOctets.reserve(LOctetsVoulus);
  // The advice has to come between reserve and resize. It needs the final address, which reserve
  // fixes, and it must precede resize, which writes a zero into each byte and so touches the
  // pages. Resizing within the reserved capacity does not move the buffer.
  ConseillerPagesGrandes(LOctets.data(), LOctetsVoulus);
  LOctets.resize(LOctetsVoulus);
  // The test is on the exact class, not on derived ones, because reading by descriptor goes around
  // the stream's own read methods, which a derived class could change. The threshold is 2,097,152
  // bytes; a smaller file takes one plain read.
  if (typeid(*LSource) == typeid(TFileStream) && LTaille >= 2 * KPartLectureFichier) {
    LireFichierParParts(static_cast<TFileStream*>(LSource)->Descripteur(), LOctets.data(), LTaille);
    // Reads made at explicit offsets go past the stream, so its position is moved here to where an
    // ordinary complete read would have left it.
    LSource->Seek(LTaille, soBeginning);
  } else if (LTaille > 0) {
    LSource->ReadBuffer(LOctets.data(), LTaille);
  }
  // The copy is left at its end, as after a normal write. InstallerFlux rewinds it before the
  // container reads.
  AFlux->Seek(LTaille, soBeginning);
  if (AFlux->GetSize() != LTaille)
    throw EExceptionLectureFichier(
        ErreurTexte(Format(RS_LectureFichierIncomplete, {AFichier->GetNomFichier()})));
}

// The container is ignored here: the bytes come from the formatter given to the provider, so the
// base's own file is not consulted for them.
void TFournisseurFluxLectureFluxAgglomere::RemplirFlux(TMemoryStream* AFlux, IFichierNetBase*) {
  FFormatter->LireFlux(AFlux);
}

// --- Checking a file.

int32_t TNetBase::VerifierVersion(IListeNetFormatterClass*, int32_t ACodeLecture,
                                  IPtr<IErreur>& AErreur, TypeProduitCorvalis,
                                  const TypeVersion& AVersion) {
  if (ACodeLecture != 1) return 0;
  TypeVersion LProgramme;
  GetVersionProgramme(LProgramme);
  // Only the first three version numbers count. With a program at 5.2.1, a file at 5.3.0 is
  // refused with -1, while a file that differs only in a fourth number is not refused here.
  if (Premiers(AVersion, 3) > Premiers(LProgramme, 3)) {
    AErreur = ErreurTexte(Charger(RS_LectureBaseUlterieureImpossible));
    return -1;
  }
  return 0;
}

void TNetBase::VerifierFichier(const UString& ANomFichier, TNetFormatterClass& AClasse,
                               TypeProduitCorvalis& AProduit, TypeVersion& AVersion) {
  AClasse = nullptr;
  // This value remains when the base has no list of formatters. The file is then reported as
  // invalid, without a place in the header.
  int32_t LCode = -1;
  if (FListeFormatters)
    LCode = FListeFormatters->LireVersionFichier(ANomFichier, AClasse, AProduit, AVersion);
  IPtr<IErreur> e;
  const int32_t r = VerifierVersion(FListeFormatters.get(), LCode, e, AProduit, AVersion);
  if (r == 0) {
    switch (LCode) {
      case -3:
        e = ErreurTexte(Charger(RS_LeFichierNExistePas));
        break;
      case -2:
        e = ErreurTexte(Charger(RS_FichierUtiliseAutreProcessus));
        break;
      default: {
        // Only code -1 leads to a second opening of the file to find where its header stops being
        // readable, and this needs the list of formatters. The other codes that reach this branch
        // get an empty place.
        const UString LSituation =
            LCode == -1 && FListeFormatters
                ? SituationEnteteIllisible(FListeFormatters.get(), ANomFichier)
                : UString();
        // The + binds tighter than the ?:, so the sentence saying that the file was not modified
        // ends only the message that gives a place, not the plain one.
        e = ErreurTexte(LSituation.empty()
                            ? Charger(RS_FichierInvalide)
                            : Format(RS_EchecLectureSitue,
                                     {Charger(RS_FichierInvalide), ANomFichier, LSituation}) +
                                  u" " + Charger(RS_LectureFichierNonModifie));
      }
    }
  }
  // A negative answer of VerifierVersion refuses the file even when no error came with it; the
  // general message then stands in for the error.
  if (e || r < 0) throw EExceptionNet(e ? e : ErreurTexte(Charger(RS_FichierInvalide)));
}

// --- Opening.

void TNetBase::OuvrirFichier(const TypeModesOuverture& AModes,
                             IGestionResultatVerrouillageFichier* AGestion,
                             IRecuperationBackup* ARecuperation) {
  // Tries the modes in the order of the list and stops at the first one that gives no error, which
  // it records in FModeOuverture. The container is checked first because each attempt dereferences
  // it.
  VerifierConteneur();
  // The caller's handler takes precedence over the base's own. CreerBase passes null, so the
  // base's handler, if there is one, is still told of its attempts.
  IGestionResultatVerrouillageFichier* LGestion = AGestion ? AGestion : FGestionVerrouillage.get();
  IPtr<IErreur> LDerniereErreur;
  const bool LCreerSiAbsent =
      AEtat(EtatsNetBase::Creation) || AEtat(EtatsNetBase::CibleEnregistrerSous);
  for (size_t i = 0; i < AModes.size(); ++i) {
    const TypeModeOuvertureFichier LMode = AModes[i];
    // The container may still be open from an earlier read or on another file, so each attempt
    // starts by closing it.
    FFichierNetBase->Fermer();
    IPtr<IErreur> e;
    try {
      if (FFichierNetBase->Existe())
        FFichierNetBase->Ouvrir(LMode, false, e);
      else if (LCreerSiAbsent || AEtat(EtatsNetBase::EcritureComplete))
        FFichierNetBase->Creer(LMode, e);
    } catch (const Exception& x) {
      // An Exception counts as a failure of this mode alone, and the next mode is tried. An
      // exception of another type leaves the method at once.
      e = ErreurDe(x);
    }
    if (!e) {
      FModeOuverture = LMode;
      if (LGestion) LGestion->SuccesOuverture(this, LMode);
      // The backup question is asked only when the file was obtained in a mode other than the two
      // read-only ones. Its exception is raised outside the try above, so it ends the opening and
      // is not taken for a failed mode.
      if (ARecuperation && LMode != GOF_LectureSeule && LMode != GOF_LectureSeuleExclusive) {
        UString LTexte;
        if (ARecuperation->AbandonnerPourBackup(FFichierNetBase->GetNomFichier(), LTexte))
          throw EExceptionAbandonPourRecuperationBackup(LTexte,
                                                        IPtr<IResultat>(ErreurTexte(LTexte)));
      }
      return;
    }
    FFichierNetBase->Fermer();
    // Only the error of the last mode is raised at the end. Those of the earlier modes are
    // overwritten, and the handler is the one told of each failure as it happens.
    LDerniereErreur = e;
    // Tells the handler which mode comes next, or GOF_Aucun after the last one. With two modes,
    // the failure of the first announces the second, and the failure of the second announces
    // GOF_Aucun.
    const TypeModeOuvertureFichier LSuivant = i + 1 < AModes.size() ? AModes[i + 1] : GOF_Aucun;
    if (LGestion) LGestion->EchecOuverture(this, LMode, FFichierNetBase.get(), LSuivant);
  }
  // Every mode failed: reading a closed file would only hide why.
  if (LDerniereErreur) throw EExceptionVerrouillageFichier(LDerniereErreur);
}

// --- Progress.

void TNetBase::PreparerProgression(IProgression* AProgression) {
  if (!AProgression) return;
  TypeVersion LProgramme;
  GetVersionProgramme(LProgramme);
  UString LTitre;
  // Reading a file older than the program is announced as a conversion. A file at 4.1.0 read by a
  // program at 5.0.0 shows both versions, while equal first three numbers show the path, unless a
  // conversion is forced. The file's version and the path must therefore be set before this call.
  if (Premiers(FVersionFichier, 3) < Premiers(LProgramme, 3) ||
      AEtat(EtatsNetBase::ForcerConversion)) {
    auto LInfo = GetInformationApplication();
    auto Texte = [&](const TypeVersion& v) {
      return LInfo ? LInfo->VersionEnTexte(v) : v.EnChaine();
    };
    LTitre = Format(RS_ConversionBase, {Texte(FVersionFichier), Texte(LProgramme)});
  } else {
    LTitre = Format(RS_LectureBase, {FChemin});
  }
  AProgression->SetChangeTitre(LTitre);
  AProgression->SetValeur(0);
  // One unit is added to the number of tables for the step that Lire counts itself once the
  // container has been read. With 40 tables the maximum is 41, and it stays above zero for a base
  // without tables.
  AProgression->SetValeurMax(static_cast<uint32_t>(FNetTables.size()) + 1);
  AProgression->Afficher();
}

// The debug receiver is optional. It gets the report as it stands, which may be null after an
// operation without errors.
void TNetBase::EnvoyerAuDebug(const IPtr<IErreur>& AErreur) {
  if (FDebug) FDebug->RecevoirErreur(this, AErreur);
}

// --- Controls and patches.

void TNetBase::ControlerApresLecture(IPtr<IErreur>& AErreur) {
  // An ordinary Exception from one control does not prevent the next ones from running, so the
  // report gathers all their errors before a single abandonment is raised after the loop. An
  // abandonment raised by a control stops the loop at once.
  bool LEchec = false;
  for (const auto& c : FControleursPostLecture) {
    try {
      c->ControlerApresLecture(this, AErreur);
    } catch (EExceptionAbandonLecture& e) {
      if (!AErreur) AErreur = ErreurTexte(Charger(RS_ErreurLectureBase));
      // The exception is caught by non-const reference, so the report attached here travels with
      // the same object when it is raised again. A report is created first if there is none, since
      // it becomes the parent.
      e.AjouterResultatParent(AErreur);
      throw;
    } catch (const Exception& e) {
      AjouterErreur(e.Message(), AErreur, Charger(RS_ErreurLectureBase));
      LEchec = true;
    }
  }
  if (LEchec) throw EExceptionAbandonLecture(ErreurInconnue, AErreur);
}

void TNetBase::ControlerAvantEcriture() {
  // The first control that raises prevents the write. EcrireBase calls this before it changes any
  // state of the base, so such a refusal leaves nothing to restore.
  for (const auto& c : FControleursPreEcriture) c->ControlerAvantEcriture(this);
}

void TNetBase::ExecuterPatchs(IPtr<IErreur>& AErreur) {
  if (!FPersonnalisation) return;
  IPtr<IListePatcheursNetBase> LListe;
  FPersonnalisation->GetListePatcheurs(this, LListe);
  if (!LListe) return;
  TypeVersion LProgramme;
  GetVersionProgramme(LProgramme);
  // Patches are forced when a conversion was requested or when the version last written is older
  // than the program's, again on the first three numbers. The list receives this as a flag and is
  // executed in both cases.
  const bool LForce = AEtat(EtatsNetBase::ForcerConversion) ||
                      Premiers(FVersionEcrite, 3) < Premiers(LProgramme, 3);
  TCollecteurErreurs(AErreur, Charger(RS_PatchsCorrectifs)).Etape([&](IPtr<IErreur>& e) {
    LListe->Executer(this, LForce, e);
  });
}

// --- Reading.

void TNetBase::VerifierConteneur() {
  if (!FFichierNetBase) throw EInvalidOperation(Charger(RS_BaseSansConteneur));
}

// Common core of the reads from a file and from a stream; the provider alone decides where the
// bytes come from. Errors of the steps gather in AErreur while the read goes on. An exception is
// held in LSortie until the states, the converters and the publisher batch are put back, then
// raised.
void TNetBase::Lire(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression,
                    IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  TLotArticlesInitiaux LArticlesInitiaux;
  VerifierConteneur();
  TCollecteurErreurs LErreurs(AErreur, Charger(RS_ErreurLectureBase));
  if (FGestionnaireNotif && FBaseXi) NotifierBaseXi(cNotifAvantOuverture);
  Annoncer(evt_AvantLectureDonnees);
  if (AProgression) AProgression->SetValeur(0);
  LErreurs.Etape([&](IPtr<IErreur>& e) { AvantLectureBase(e); });
  auto LLus = Nouveau<TArrayOfString>(0, 16);
  // The base stops counting as loaded here and becomes so again only near the end of the try
  // block, so a failed read does not leave it marked as loaded.
  RetirerEtat(EtatsNetBase::Chargee);
  TLotPublisher LLot(FBaseXi);
  AjouterEtat(EtatsNetBase::Lecture);
  std::exception_ptr LSortie;
  // The caller uses this field to locate a failure, so the place left by an earlier read must not
  // survive into this one.
  FSituationEchecLecture.clear();
  bool LConteneurLu = false;
  // The bytes of a stream read are not those of the base's file.
  auto NomFichierLu = [&] {
    return AEtat(EtatsNetBase::LectureFlux) ? UString() : FFichierNetBase->GetNomFichier();
  };
  try {
    // The container reads from the provider's stream.
    try {
      AFournisseur->InstallerFlux(FFichierNetBase.get());
      // Set only once the stream is installed. If the installation fails, the container has not
      // started reading, and the place it remembers could belong to an earlier read.
      LConteneurLu = true;
      LErreurs.Etape([&](IPtr<IErreur>& e) { FFichierNetBase->Lire(LLus.get(), AProgression, e); });
    } catch (...) {
      // The container gets its own file back before the failure is sorted, so that the callers
      // that close or reread the base deal with the real file and not with the copy.
      AFournisseur->RestaurerFlux(FFichierNetBase.get());
      if (LConteneurLu) FSituationEchecLecture = SituationEchecLecture(FFichierNetBase.get());
      try {
        // Raised again so that it can be sorted by type: the two file exceptions become an
        // abandonment carrying their result. Other exceptions leave this block unchanged and reach
        // the outer handlers.
        throw;
      } catch (const EExceptionFormatFichierInconnu& e) {
        throw EExceptionAbandonLecture(ErreurInconnue, e.GetResultat());
      } catch (const EExceptionLectureFichier& e) {
        throw EExceptionAbandonLecture(ErreurInconnue, e.GetResultat());
      }
    }
    AFournisseur->RestaurerFlux(FFichierNetBase.get());
    if (AProgression) AProgression->Progresser(1);

    if (FBaseXi) {
      // Tables absent from the file get their initial articles.
      std::set<UString> LNoms;
      for (int32_t i = 0; i < LLus->GetNombreElements(); ++i) LNoms.insert(LLus->GetElement(i));
      std::set<const TXiClientServeur_*> LLues;
      // A table counts as read if the name of its TNetXi, or its own class name, is among the
      // names the container gave. Both are tested because the two names may differ. Only the
      // remaining tables go through the initial articles.
      for (TNetXi* t : FNetTables)
        if (LNoms.contains(t->GetNom())) LLues.insert(t->GetTable());
      for (TXiClientServeur_* t : FBaseXi->Tables())
        if (!LLues.contains(t) && !LNoms.contains(t->ClassName()))
          FBaseXi->TraiterArticlesInitiaux(&t->Classe(), false);
      FBaseXi->DeclarerValeursInterditesTables();
    }
    if (FConvertisseurs) {
      // The converters' step may use the same progress bar, so its value and maximum are noted
      // before and put back after, and the bar resumes where the container left it.
      const uint32_t LValeur = AProgression ? AProgression->GetValeur() : 0;
      const uint32_t LMax = AProgression ? AProgression->GetValeurMax() : 0;
      LErreurs.Etape([&](IPtr<IErreur>& e) { FConvertisseurs->TraiterPostLecture(e); });
      if (AProgression) {
        AProgression->SetValeurMax(LMax);
        AProgression->SetValeur(LValeur);
      }
    }
    // The reading state ends before publication, the events and the patches, so these do not run
    // as part of the read. The same call after the handlers serves the exits by exception.
    RetirerEtat(EtatsNetBase::Lecture);
    if (EstLectureFluxPartielle() && !AEtat(EtatsNetBase::SansPublicationApresFlux) &&
        FPersonnalisation)
      FPersonnalisation->PublierBase(this);
    Annoncer(evt_FinLectureDonnees);
    // The order from here on matters: the end-of-read event, then the patches, then the control of
    // their effect, and only then the derived data, which would otherwise be computed from
    // articles that a patch could still change.
    if (!AEtat(EtatsNetBase::BaseMinimale)) RemplacerVerifiable();
    LErreurs.Etape([&](IPtr<IErreur>& e) { SurEvenement(evt_FinLectureBase, e); });
    ExecuterPatchs(AErreur);
    if (FPersonnalisation) {
      IPtr<IControleApresPatchs> c;
      FPersonnalisation->GetControleApresPatchs(this, c);
      if (c && c->DoitControler()) LErreurs.Etape([&](IPtr<IErreur>& e) { c->Controler(e); });
    }
    if (FBaseXi) FBaseXi->RecalculerDonneesDerivees();
    LErreurs.Etape([&](IPtr<IErreur>& e) { ApresLectureBase(AProgression, e); });
    // The loaded state is set and the publisher's events are released before the change is
    // announced, so whoever reacts to it finds a loaded base that publishes normally.
    AjouterEtat(EtatsNetBase::Chargee);
    LLot.Terminer();
    Annoncer(evt_ChargementBaseChange);
    if (FGestionnaireNotif) NotifierBaseXi(cNotifApresOuverture);
  } catch (const EExceptionLectureCommandesSurConversion&) {
    // Kept with its own type, not turned into an abandonment: LireBaseDepuisFichiersUneFois
    // recognises this type to decide on a compaction.
    LSortie = std::current_exception();
  } catch (const EExceptionAbandonLecture& e) {
    // Keeps the cause of the original abandonment, while any other exception is given
    // ErreurInconnue.
    LSortie = AbandonDeLecture(LErreurs, e.Cause(), NomFichierLu(), FSituationEchecLecture);
  } catch (...) {
    LSortie = AbandonDeLecture(LErreurs, ErreurInconnue, NomFichierLu(), FSituationEchecLecture);
  }
  // The converters serve one read only. They are released after a success and after a failure
  // alike, so the next read does not run them again.
  FConvertisseurs.reset();
  RetirerEtat(EtatsNetBase::Lecture);
  LLot.Terminer();
  if (LSortie) std::rethrow_exception(LSortie);
}

void TNetBase::LireBaseDepuisFichiers(const UString& ANomFichier, const TypeModesOuverture& AModes,
                                      IPtr<IErreur>& AErreur, IRecuperationBackup* ARecuperation,
                                      IGestionResultatVerrouillageFichier* AGestion,
                                      const TypeIdentificationUtilisateur& AUtilisateur,
                                      IProgression* AProgression) {
  // The last argument permits one compaction followed by a second read; the recursive call passes
  // false.
  LireBaseDepuisFichiersUneFois(ANomFichier, AModes, AErreur, ARecuperation, AGestion, AUtilisateur,
                                AProgression, true);
}

void TNetBase::LireBaseDepuisFichiersUneFois(const UString& ANomFichier,
                                             const TypeModesOuverture& AModes,
                                             IPtr<IErreur>& AErreur,
                                             IRecuperationBackup* ARecuperation,
                                             IGestionResultatVerrouillageFichier* AGestion,
                                             const TypeIdentificationUtilisateur& AUtilisateur,
                                             IProgression* AProgression, bool ACompactageAutorise) {
  // What belongs to the previous base is erased first. A refusal by the check or by the opening
  // then goes straight to the caller; from Lire onwards, failures are collected and followed by
  // the closing of the base.
  AErreur = nullptr;
  FIdentifiantBase.clear();
  FDrapeaux = 0;
  FModeOuverture = GOF_Aucun;

  TNetFormatterClass LClasse;
  TypeProduitCorvalis LProduit = PCV_NONASSIGNE;
  TypeVersion LVersion;
  VerifierFichier(ANomFichier, LClasse, LProduit, LVersion);
  FProduit = LProduit;
  SetVersion(LVersion, true);

  SetChemin(ANomFichier, false);
  TypeModesOuverture LModes = AModes;
  if (LModes.empty() && FPersonnalisation)
    FPersonnalisation->GetModesOuvertureParDefaut(this, LModes);
  OuvrirFichier(LModes, AGestion, ARecuperation);

  // The articles are emptied only once the file has been opened, so a refused file or a failed
  // opening raises before they are touched.
  Vider();
  // Holding Shift, where this is allowed, forces the conversion. It has to be known before
  // PreparerProgression, which chooses its title from it, and it is withdrawn once the read is
  // over, whatever the result.
  if (FShiftAutorise && ToucheShiftEnfoncee()) AjouterEtat(EtatsNetBase::ForcerConversion);
  PreparerLecture(0);
  PreparerProgression(AProgression);

  bool LEchec = false;
  bool LCompacter = false;
  // An abandonment of the control, or an exception neither Exception nor
  // std::exception: raised as it is once the base is closed.
  std::exception_ptr LRelancee;
  // The error of a failure, unless the report already holds it (the read's
  // abandonment carries the read's error, kept even when it raises).
  auto CumulerNouvelle = [&](TCollecteurErreurs& AErreurs, const IPtr<IErreur>& e) {
    if (!DansRapport(AErreur, e)) AErreurs.Cumuler(e);
  };
  TCollecteurErreurs LErreurs(AErreur, Charger(RS_ErreursLireBaseDepuisFichiers));
  try {
    IPtr<IFournisseurFluxLecture> f = Nouveau<TFournisseurFluxLectureFichiersVerrouilles>();
    LErreurs.EtapeMemeEnEchec([&](IPtr<IErreur>& e) { Lire(f.get(), AProgression, e); });
    // The users' parameters come from their own file when the base manages one. Otherwise they may
    // be given default values, and an error there is added to the report as that of one more step.
    if (GererParametresUtilisateurs(true))
      LireFichierParametresUtilisateurs(AUtilisateur, AProgression);
    else if (AvecParametresUtilisateursParDefaut())
      LErreurs.Etape([&](IPtr<IErreur>& e) { InitialiserParametresUtilisateurs(e); });
  } catch (const EExceptionLectureCommandesSurConversion& x) {
    CumulerNouvelle(LErreurs, ErreurDe(x));
    LEchec = true;
    // Only this exception makes a compaction worth trying; the other failures of the read go
    // directly to the final abandonment.
    LCompacter = true;
  } catch (...) {
    CumulerNouvelle(LErreurs, ErreurOuEtrangere(LRelancee));
    LEchec = true;
  }

  if (!LEchec) {
    TCollecteurErreurs LErreursLecture(AErreur, Charger(RS_ErreurLectureBase));
    try {
      TypeVersion LProgramme;
      GetVersionProgramme(LProgramme);
      // From here the base works at the program's version, while the conversion below still starts
      // from FVersionFichier, the version the file was found in.
      SetVersion(LProgramme, false);
      ControlerApresLecture(AErreur);
      ConvertirDepuisVersion(FVersionFichier, 0, AProgression);
      ApresChargement();
      Annoncer(evt_FinLectureBase);
      if (FVerifiable)
        LErreursLecture.Etape([&](IPtr<IErreur>& e) { VerifierFinLecture(FVerifiable.get(), e); });
    } catch (const EExceptionAbandonLecture&) {
      // ControlerApresLecture has already attached the report to an abandonment of its own, so the
      // exception is kept whole and raised again instead of being rebuilt with a file name and a
      // place.
      LRelancee = std::current_exception();
      LEchec = true;
    } catch (...) {
      CumulerNouvelle(LErreursLecture, ErreurOuEtrangere(LRelancee));
      LEchec = true;
    }
  }

  // Taken before the base is closed. It is empty after a success, and also when the read itself
  // succeeded and a later control failed, in which case the final message gets no place.
  const UString LSituation = LEchec ? FSituationEchecLecture : UString();
  EnvoyerAuDebug(AErreur);
  RetirerEtat(EtatsNetBase::ForcerConversion);
  if (AProgression) AProgression->Masquer();
  if (!LEchec) {
    // A base in service read again: its skeleton follows its file.
    if (FGestionSquelette && FSqueletteActif) FGestionSquelette->ReconstruireSquelette();
    return;
  }

  // The file is closed before anything else because the compaction works from its name and should
  // not find it held open by this base.
  FFichierNetBase->Fermer();
  FermerBase();
  ApresEchec();
  // One compaction and one more read at most: a compacted file that still
  // cannot be read is a failure, not a reason to compact again.
  if (LCompacter && FCompactage && ACompactageAutorise &&
      FCompactage->Compacter(ANomFichier, FProduit, AProgression, FVersionFichier)) {
    // The second read starts AErreur anew, so its result, success or exception, replaces that of
    // the first.
    LireBaseDepuisFichiersUneFois(ANomFichier, AModes, AErreur, ARecuperation, AGestion,
                                  AUtilisateur, AProgression, false);
    return;
  }
  if (LRelancee) std::rethrow_exception(LRelancee);
  EExceptionAbandonLecture x(ErreurInconnue, AErreur);
  SituerAbandon(x, ANomFichier, LSituation);
  // The file is only read, unless a compaction rewrote it before this read.
  if (!LSituation.empty() && ACompactageAutorise)
    x.AffecterMessageEtTitre(x.Message() + u" " + Charger(RS_LectureFichierNonModifie), x.Titre());
  throw x;
}

// Finishes a base built in memory without reading a file. ACompleter is false when
// CreerNouvelleBase is going to write the base and read it back: the loaded state and the
// end-of-read announcements are then left to what follows.
void TNetBase::TerminerLecture(IInitialiseurNetBase* AInitialiseur, bool ACompleter,
                               IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  TLotArticlesInitiaux LArticlesInitiaux;
  try {
    TNetFormatterClass c = FListeFormatters ? FListeFormatters->GetFormatterCourant() : nullptr;
    // With no file to tell them, the product and version are those of the current formatter and of
    // the program.
    FProduit = c ? c->GetProduit() : PCV_NONASSIGNE;
    TypeVersion LProgramme;
    GetVersionProgramme(LProgramme);
    SetVersion(LProgramme, true);
    {
      // The inner block limits the life of the batch: its destructor releases the publisher's
      // events before the announcements below, and also when a step raises.
      TLotPublisher LLot(FBaseXi);
      Vider();
      if (AInitialiseur) AInitialiseur->Initialiser(this);
      NouvelIdentifiantBase();
      for (TNetXi* t : FNetTables) t->FinLectureBase();
      if (FBaseXi) {
        if (!AEtat(EtatsNetBase::BaseMinimale)) FBaseXi->TraiterArticlesInitiaux(nullptr, false);
        FBaseXi->DeclarerValeursInterditesTables();
      }
      TCollecteurErreurs(AErreur, Charger(RS_ErreurLectureBase)).Etape([&](IPtr<IErreur>& e) {
        InitialiserParametresUtilisateurs(e);
      });
      if (ACompleter) AjouterEtat(EtatsNetBase::Chargee);
    }
    if (ACompleter) {
      AjouterEtat(EtatsNetBase::Chargee);
      RemplacerVerifiable();
      Annoncer(evt_ChargementBaseChange);
      ApresChargement();
      Annoncer(evt_FinLectureDonnees);
      Annoncer(evt_FinLectureBase);
      Annoncer(evt_FinLectureParametresUtilisateurs);
    }
  } catch (...) {
    // A base that is only partly initialised is closed before the exception goes on.
    FermerBase();
    throw;
  }
}

// Writes the base, empties it, reads it back from its new file and writes it again, so that the
// base in use comes from the file itself.
void TNetBase::CreerBase(const UString& ANomFichier, const TypeModesOuverture& AModes,
                         IPtr<IErreur>& AErreur, const TypeIdentificationUtilisateur& AUtilisateur,
                         IProgression* AProgression) {
  AErreur = nullptr;
  SetChemin(ANomFichier, false);
  // Allows OuvrirFichier to create the file when it does not exist. The state must be withdrawn on
  // both exits, since it would otherwise let a later opening create a missing file.
  AjouterEtat(EtatsNetBase::Creation);
  try {
    // Lire starts AErreur anew: the second write adds to the read's errors.
    TCollecteurErreurs LErreursEcriture(AErreur, Charger(RS_ErreurEcritureBase));
    TypeModesOuverture LModes = AModes;
    if (LModes.empty() && FPersonnalisation)
      FPersonnalisation->GetModesOuvertureParDefaut(this, LModes);
    OuvrirFichier(LModes, nullptr, nullptr);
    if (AProgression) AProgression->SetChangeTitre(Format(RS_CreationBase, {ANomFichier}));
    // This write must precede the emptying below: from that point the content exists only in the
    // file, and Lire takes it from there.
    LErreursEcriture.Etape(
        [&](IPtr<IErreur>& e) { EnregistrerBase(AUtilisateur, e, 1, AProgression); });
    PreparerProgression(AProgression);
    if (FPersonnalisation) FPersonnalisation->DepublierBase(this);
    Vider();
    PreparerLecture(0);
    IPtr<IFournisseurFluxLecture> f = Nouveau<TFournisseurFluxLectureFichiersVerrouilles>();
    Lire(f.get(), AProgression, AErreur);
    if (GererParametresUtilisateurs(true))
      LireFichierParametresUtilisateurs(AUtilisateur, AProgression);
    ControlerApresLecture(AErreur);
    // The file was written just before by this program, so the conversion starts from FVersion,
    // not from the version of an older file.
    ConvertirDepuisVersion(FVersion, 0, AProgression);
    ApresChargement();
    Annoncer(evt_FinLectureBase);
    Annoncer(evt_FinLectureParametresUtilisateurs);
    // The second write puts into the file what the read, the controls and the conversion changed
    // in the base since the first one.
    LErreursEcriture.Etape(
        [&](IPtr<IErreur>& e) { EnregistrerBase(AUtilisateur, e, 1, AProgression); });
  } catch (...) {
    RetirerEtat(EtatsNetBase::Creation);
    FermerEtSauverParametres(false, AUtilisateur, AProgression);
    ApresEchec();
    throw;
  }
  RetirerEtat(EtatsNetBase::Creation);
}

void TNetBase::CreerNouvelleBase(const UString& ANomFichier, const TypeModesOuverture& AModes,
                                 IPtr<IErreur>& AErreur,
                                 const TypeIdentificationUtilisateur& AUtilisateur,
                                 IProgression* AProgression, IInitialiseurNetBase* AInitialiseur) {
  // Made, written and read back: the initial articles' summary covers both.
  TLotArticlesInitiaux LArticlesInitiaux;
  SetChemin(ANomFichier, false);
  // The errors of the initialisation are kept apart because CreerBase sets AErreur to null when it
  // starts. They are added to its report once it has returned.
  IPtr<IErreur> LErreurInit;
  TerminerLecture(AInitialiseur, false, LErreurInit);
  CreerBase(ANomFichier, AModes, AErreur, AUtilisateur, AProgression);
  CumulerErreur(LErreurInit, AErreur, Charger(RS_ErreurLectureBase));
}

void TNetBase::LireBaseDepuisStream(IBinaryFormatter* AFormatter,
                                    IBinaryFormatter* AFormatterParametres, IPtr<IErreur>& AErreur,
                                    IProgression* AProgression) {
  AErreur = nullptr;
  // Tells Lire that the bytes are not those of the container's file, so a failure message does not
  // name that file. The state is withdrawn on both exits.
  AjouterEtat(EtatsNetBase::LectureFlux);
  try {
    TCollecteurErreurs LErreurs(AErreur, Charger(RS_ErreursLireBaseDepuisStream));
    IPtr<IFournisseurFluxLecture> f = Nouveau<TFournisseurFluxLectureFluxAgglomere>(AFormatter);
    LErreurs.EtapeMemeEnEchec([&](IPtr<IErreur>& e) { Lire(f.get(), AProgression, e); });
    // Only a stream holding a complete base moves the base to the program's version; after a
    // partial one the version stays as it was.
    if (AEtat(EtatsNetBase::FluxBaseComplete)) {
      TypeVersion LProgramme;
      GetVersionProgramme(LProgramme);
      SetVersion(LProgramme, false);
    }
    if (AFormatterParametres) {
      // After errors of the read the users' parameters take their defaults,
      // and the step answers those very errors, already in the report.
      const IPtr<IErreur> LErreursLecture = AErreur;
      IPtr<IErreur> e;
      LireParametresUtilisateursDepuis(AFormatterParametres, AProgression, e, LErreursLecture);
      // Compares the two pointers: the same object means that the step only gave back the errors
      // it had received, while another one brings new errors for the report.
      if (e != LErreursLecture) LErreurs.Cumuler(e);
    }
    ControlerApresLecture(AErreur);
    ApresChargement();
    Annoncer(evt_FinLectureBase);
    if (FVerifiable) {
      TCollecteurErreurs(AErreur, Charger(RS_ErreurLectureBase)).Etape([&](IPtr<IErreur>& e) {
        VerifierFinLecture(FVerifiable.get(), e);
      });
    }
  } catch (...) {
    RetirerEtat(EtatsNetBase::LectureFlux);
    EnvoyerAuDebug(AErreur);
    throw;
  }
  RetirerEtat(EtatsNetBase::LectureFlux);
  EnvoyerAuDebug(AErreur);
}

int32_t TNetBase::EstLisible(const UString& ANomFichier) {
  // A missing file is answered before the base is touched. Beyond this point the base itself
  // serves as the reader: its product, version and path are changed and its articles are emptied,
  // so this is not a neutral query on a base in use.
  if (!TFile::Exists(ANomFichier)) return 0;
  try {
    TNetFormatterClass LClasse;
    TypeProduitCorvalis LProduit = PCV_NONASSIGNE;
    TypeVersion LVersion;
    VerifierFichier(ANomFichier, LClasse, LProduit, LVersion);
    FProduit = LProduit;
    SetVersion(LVersion, true);
    SetChemin(ANomFichier, false);
    OuvrirFichier({GOF_LectureSeule}, nullptr, nullptr);
    Vider();
    TNetFormatterClass c = FListeFormatters->ChercherFormatter(FFichierNetBase.get());
    if (!c) throw EExceptionFormatFichierInconnu(ErreurTexte(Charger(RS_FichierInvalide)));
    TNetFormatterPossede LFormateur = c->Creer(FFichierNetBase.get());
    TLotPublisher LLot(FBaseXi);
    IPtr<IErreur> e;
    // Only the header is read, not the articles. An error returned by the reader is raised so that
    // it takes the same way out as an exception and gives 0. An exception neither Exception nor
    // std::exception still reaches the caller.
    LFormateur->LireEnteteFichier(e);
    if (e) throw EExceptionLectureFichier(e);
    return 1;
  } catch (const Exception&) {
    return 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// --- Writing.

void TNetBase::EnregistrerBase(const TypeIdentificationUtilisateur& AUtilisateur,
                               IPtr<IErreur>& AErreur, int32_t AModeParametres,
                               IProgression* AProgression) {
  Annoncer(evt_DebutEnregistrer);
  if (AProgression) AProgression->SetChangeTitre(Charger(RS_EnregistrementBaseEnCours));
  // A null formatter means a complete write to the base's own file. If it raises, the users'
  // parameters are not saved and the end of the saving is not announced.
  Ecrire(nullptr, AProgression, AErreur);
  // Modes 1 and 2 both save the users' parameters, and 2 passes true as the last argument. With
  // another value, such as 0, only the base is written.
  if (AModeParametres == 2 || AModeParametres == 1)
    SauverParametresUtilisateursJournalise(AUtilisateur, AProgression, AModeParametres == 2);
  Annoncer(evt_FinEnregistrer);
}

void TNetBase::Ecrire(IBinaryFormatter* AFormatter, IProgression* AProgression,
                      IPtr<IErreur>& AErreur) {
  // Wraps EcrireBase so that each write ends with one announcement, success or failure. A write
  // exception also sends the result it carries to the debug receiver; other exceptions are only
  // announced.
  try {
    EcrireBase(AFormatter, AProgression, AErreur);
  } catch (const EExceptionEcritureFichier& e) {
    Annoncer(evt_EchecEcritureBase);
    EnvoyerAuDebug(Supports<IErreur>(e.GetResultat()));
    throw;
  } catch (...) {
    Annoncer(evt_EchecEcritureBase);
    throw;
  }
  EnvoyerAuDebug(AErreur);
  Annoncer(evt_ReussiteEcritureBase);
}

void TNetBase::EcrireBase(IBinaryFormatter* AFormatter, IProgression* AProgression,
                          IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  ControlerAvantEcriture();
  TCollecteurErreurs LErreurs(AErreur, Charger(RS_ErreurEcritureBase));
  // Without a formatter the target is the base's own file. Only such a write changes
  // FVersionEcrite, takes the complete-write state and rebuilds the skeleton; a write to a stream
  // leaves these alone.
  const bool LComplete = AFormatter == nullptr;
  // Kept because FVersionEcrite changes before anything is written, and a failure has to bring it
  // back.
  const TypeVersion LVersionEcriteAvant = FVersionEcrite;
  RetirerEtat(EtatsNetBase::CommandesLues);
  AjouterEtat(EtatsNetBase::Ecriture);
  if (LComplete) {
    AjouterEtat(EtatsNetBase::EcritureComplete);
    FVersionEcrite = FVersion;
  }
  // Undoes exactly the states added above. Both exits call it, and the failure path does so before
  // raising anything.
  auto Terminer = [&] {
    if (LComplete) RetirerEtat(EtatsNetBase::EcritureComplete);
    RetirerEtat(EtatsNetBase::Ecriture);
  };
  try {
    if (AProgression) {
      AProgression->SetValeur(0);
      AProgression->SetValeurMax(static_cast<uint32_t>(FNetTables.size()) + 1);
    }
    LErreurs.Etape([&](IPtr<IErreur>& e) { SurEvenement(evt_AvantEcritureBase, e); });
    VerifierConteneur();
    LErreurs.Etape([&](IPtr<IErreur>& e) {
      // The base stays as it is until its bytes are made: its references
      // find their Idents in one array per table.
      const TIdentsEcriture LIdents(FBaseXi ? FBaseXi->Tables()
                                            : std::vector<TXiClientServeur_*>{});
      FFichierNetBase->Ecrire(AFormatter, AProgression, e);
    });
    // Without a layout to write, the container wrote nothing: that is no
    // success, and the work session must stay open.
    if (!FListeFormatters || !FListeFormatters->GetFormatterCourant())
      throw EExceptionEcritureFichier(ErreurTexte(Charger(RS_NetFichierAucuneClasseEcriture)));
    if (AProgression) AProgression->Progresser(1);
    // The session ends only after a successful write, and not when the caller asked to keep it
    // through the state.
    if (!AEtat(EtatsNetBase::EcritureSansFinSession) && FSession) FSession->TerminerSession();
    if (FGestionSquelette && LComplete && FSqueletteActif)
      FGestionSquelette->ReconstruireSquelette();
  } catch (...) {
    // Whatever failed (memory too), the states are restored and the failure
    // is reported as the write's; an exception neither Exception nor
    // std::exception goes on as it is.
    std::exception_ptr LEtrangere;
    IPtr<IErreur> e;
    try {
      // Raised again to be sorted by type. Memory exhaustion is caught first in order to get its
      // own message, since std::bad_alloc is also a std::exception and would otherwise be handled
      // with the others.
      throw;
    } catch (const std::bad_alloc&) {
      e = ErreurTexte(Charger(RS_MemoireInsuffisante));
    } catch (...) {
      e = ErreurOuEtrangere(LEtrangere);
    }
    // The file still holds what the last successful write put there.
    if (LComplete) FVersionEcrite = LVersionEcriteAvant;
    Terminer();
    if (LEtrangere) std::rethrow_exception(LEtrangere);
    // The failure joins the errors of the earlier steps, so the exception raised next carries the
    // whole report.
    LErreurs.Cumuler(e);
    throw EExceptionEcritureFichier(AErreur);
  }
  Terminer();
}

void TNetBase::EcrireDansFlux(TStream* AFlux, IProgression* AProgression, IPtr<IErreur>& AErreur) {
  AjouterEtat(EtatsNetBase::EcritureFlux);
  try {
    // Passing a formatter makes this a write that is not complete for EcrireBase, so the base's
    // written version and skeleton are left alone. The surrounding state is withdrawn on both
    // exits.
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, AFlux);
    Ecrire(f.get(), AProgression, AErreur);
  } catch (...) {
    RetirerEtat(EtatsNetBase::EcritureFlux);
    throw;
  }
  RetirerEtat(EtatsNetBase::EcritureFlux);
}

void TNetBase::EcrireVersFormateurAvecTaille(IBinaryFormatter* AFormatter, bool AVerifier) {
  // Goes directly to the container, without the controls, states and events of Ecrire. With
  // AVerifier, a file that fails the check stops the write with an exception that carries no
  // report; without a container nothing is written.
  if (AVerifier && !VerifierFichierOuvert(true)) throw EExceptionEcritureFichier();
  if (FFichierNetBase) FFichierNetBase->EcrireContenuDans(AFormatter);
}

}  // namespace tessaron
