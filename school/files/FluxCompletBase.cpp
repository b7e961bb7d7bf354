// The complete base stream and the writing of a base file from its skeleton.
#include "school/files/FluxCompletBase.h"

#include <algorithm>
#include <cstring>

#include "database/FichierNetBase.h"
#include "database/ListeNetFormatterClass.h"
#include "database/NetBase.h"
#include "database/Ressources.h"
#include "database/SqueletteNetFichier.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

TS_RESOURCESTRING(RS_BaseSansFichier, u"La base n'a pas de fichier à transmettre");
TS_RESOURCESTRING(RS_EntetesSqueletteIntrouvables,
                  u"Les en-têtes du fichier de la base sont introuvables");
// Ends with a colon because the message of the failure is appended to it.
TS_RESOURCESTRING(RS_FluxFiltreImpossible,
                  u"Flux filtré de la base impossible, envoi du fichier entier : ");

namespace {

constexpr int64_t KTailleBlocFluxComplet = 65536;
// The stored base header, at the end of the headers (count of tables first).
constexpr int64_t KTailleEnteteNetBaseStockee = 48;

[[noreturn]] void EchecEcritureFluxComplet(const UString& AMessage) {
  throw EExceptionEcritureFichier(Nouveau<TErreur>(AMessage));
}

// Copies ATaille bytes at APosition of ASource to ADestination's position.
void CopierOctetsFichierBase(TStream& ASource, int64_t APosition, int64_t ATaille,
                             TStream& ADestination) {
  // Compares the size with what remains after the position instead of adding the two, so large
  // values cannot overflow. The position is tested first, which keeps the subtraction from going
  // negative.
  if (ATaille < 0 || APosition < 0 || APosition > ASource.GetSize() ||
      ATaille > ASource.GetSize() - APosition)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  ASource.SetPosition(APosition);
  // The buffer is no larger than the copy needs: 150000 bytes go through as 65536, 65536 and
  // 18928. For a size of 0 it is empty and the loop does not run.
  std::vector<uint8_t> LTampon(static_cast<size_t>(std::min(ATaille, KTailleBlocFluxComplet)));
  for (int64_t LReste = ATaille; LReste > 0;) {
    const int64_t n = std::min(LReste, static_cast<int64_t>(LTampon.size()));
    ASource.ReadBuffer(LTampon.data(), n);
    ADestination.WriteBuffer(LTampon.data(), n);
    LReste -= n;
  }
}

// Both the kind and the name must match, so a section of another kind that bears an excluded name
// is still written.
bool EstNetDonneeExclue(const TElementSquelette& AElement, const std::vector<UString>& AExclues) {
  return AElement.Genre() == GES_NetDonnee &&
         std::find(AExclues.begin(), AExclues.end(), AElement.Nom()) != AExclues.end();
}

void JournaliserFluxComplet(const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
    j->AjouterEvenement(u"TRACE", 2, AMessage);
}

}  // namespace

void EcrireDepuisSquelette(IFormatter* ASource, const TSqueletteNetFichier& ASquelette,
                           TStream* ADestination, const std::vector<UString>& ANetDonneesExclues,
                           TypeEcritureSquelette AEcriture) {
  TStream& f = *ASource->GetFlux();
  // Kept so that the base's open file is left where it was, on success and on failure alike.
  const int64_t LPosition = f.GetPosition();
  try {
    // The headers run from the start of the file to its first section.
    if (ASquelette.GetNombreElements() == 0)
      EchecEcritureFluxComplet(Charger(RS_EntetesSqueletteIntrouvables));
    // The start of the first section is taken as the end of the headers, so the skeleton must list
    // its sections from the beginning of the file.
    const int64_t LFinEntetes = ASquelette.GetElement(0).Debut();
    if (LFinEntetes < 0 || LFinEntetes > f.GetSize())
      throw EReadError(Charger(RS_ErreurLectureFlux));
    // The headers are changed in this copy only; the source file is read and not written.
    std::vector<uint8_t> LEntetes(static_cast<size_t>(LFinEntetes));
    f.SetPosition(0);
    f.ReadBuffer(LEntetes.data(), LFinEntetes);
    if (ASquelette.FGestionEnteteNetBase) {
      // The base header ends the headers; its count becomes that of the
      // stored tables written, so that a reader finds as many as announced.
      const int64_t LDebutEntete = LFinEntetes - KTailleEnteteNetBaseStockee;
      // Before the count is replaced, the last 48 bytes of the headers must equal the base header
      // kept in the skeleton. With headers of 112 bytes the comparison starts at 64. A mismatch
      // stops the work before anything is written to the destination.
      if (LDebutEntete < 0 ||
          std::memcmp(LEntetes.data() + LDebutEntete, ASquelette.FEnteteNetBase.Octets.data(),
                      KTailleEnteteNetBaseStockee) != 0)
        EchecEcritureFluxComplet(Charger(RS_EntetesSqueletteIntrouvables));
      // Counts the stored tables that remain, also when only the headers are written. With three
      // tables and one excluded it gives 2, stored as the bytes 2, 0, 0, 0 at the start of the
      // base header.
      int32_t LGardees = 0;
      for (int32_t i = 0; i < ASquelette.GetNombreElements(); ++i) {
        const TElementSquelette& e = ASquelette.GetElement(i);
        if (e.Genre() == GES_NetDonnee && !EstNetDonneeExclue(e, ANetDonneesExclues)) ++LGardees;
      }
      for (int k = 0; k < 4; ++k)
        LEntetes[static_cast<size_t>(LDebutEntete + k)] =
            static_cast<uint8_t>(static_cast<uint32_t>(LGardees) >> (8 * k));
    }
    ADestination->WriteBuffer(LEntetes.data(), LFinEntetes);
    if (AEcriture == ES_FichierComplet) {
      int64_t LFin = LFinEntetes;
      for (int32_t i = 0; i < ASquelette.GetNombreElements(); ++i) {
        const TElementSquelette& e = ASquelette.GetElement(i);
        // Excluded sections move the end too. Otherwise an excluded table at the end of the file
        // would be copied back in by the trailing copy below. If the sections end at 900 in a file
        // of 1000 bytes, that copy takes the last 100.
        LFin = std::max(LFin, e.Debut() + e.Taille());
        if (!EstNetDonneeExclue(e, ANetDonneesExclues))
          CopierOctetsFichierBase(f, e.Debut(), e.Taille(), *ADestination);
      }
      // Commands appended since the skeleton was built follow its last section.
      if (LFin < f.GetSize()) CopierOctetsFichierBase(f, LFin, f.GetSize() - LFin, *ADestination);
    }
  } catch (...) {
    f.SetPosition(LPosition);
    throw;
  }
  f.SetPosition(LPosition);
}

TNetFormatterPossede FormateurFichierBase(TNetBase* ABase) {
  IFichierNetBase* LFichier = ABase->GetFichierNetBase();
  if (!LFichier) EchecEcritureFluxComplet(Charger(RS_BaseSansFichier));
  // A base without a list of layouts ends in the same exception as a file that no layout
  // recognises.
  IPtr<IListeNetFormatterClass> LListe = ABase->GetListeNetFormatterClass();
  TNetFormatterClass LClasse = LListe ? LListe->ChercherFormatter(LFichier) : nullptr;
  if (!LClasse)
    throw EExceptionFormatFichierInconnu(Nouveau<TErreur>(Charger(RS_NetFichierFormatInconnu)));
  return LClasse->Creer(LFichier);
}

void EcrireFluxBaseFiltre(TNetBase* ABase, const std::vector<UString>& ANetDonneesAFiltrer,
                          IBinaryFormatter* AFormatter) {
  // Called outside the try block, so an unknown format goes to the caller and does not fall back
  // to the whole file.
  TNetFormatterPossede LFormateur = FormateurFichierBase(ABase);
  // The filtered file is built in memory first. A failure halfway then leaves AFormatter
  // untouched, and the whole file can still be sent as a single well-formed block. The cost is
  // memory for the whole filtered file.
  TMemoryStream LFiltre;
  bool LFiltreFait = false;
  try {
    std::unique_ptr<TSqueletteNetFichier> LSquelette =
        ConstruireSquelette(LFormateur.get(), nullptr);
    EcrireDepuisSquelette(LFormateur.get(), *LSquelette, &LFiltre, ANetDonneesAFiltrer,
                          ES_FichierComplet);
    LFiltreFait = true;
  } catch (const Exception& e) {
    // A layout that cannot walk its file sends it whole.
    JournaliserFluxComplet(Charger(RS_FluxFiltreImpossible) + e.Message());
  }
  // The formatter over the file's stream is released before the base is asked to write that same
  // file.
  LFormateur.reset();
  if (!LFiltreFait) {
    ABase->EcrireVersFormateurAvecTaille(AFormatter, true);
    return;
  }
  if (AFormatter->EcrireFlux(&LFiltre) == -1)
    EchecEcritureFluxComplet(Charger(RS_ErreurEcritureFlux));
}

void EcrireFluxCompletBase(TNetBase* ABase, const std::vector<UString>& ANetDonneesAFiltrer,
                           TStream* AFlux) {
  // Checked before the path is written, so a base without a file leaves AFlux untouched.
  if (!ABase->GetFichierNetBase()) EchecEcritureFluxComplet(Charger(RS_BaseSansFichier));
  auto LFormateur = Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, AFlux);
  // The path comes first because the reader expects it ahead of the sized block of file bytes. A
  // result of -1 is turned into an exception, since the formatter reports the failure without
  // raising.
  if (LFormateur->EcrireString(ABase->GetChemin()) == -1)
    EchecEcritureFluxComplet(Charger(RS_ErreurEcritureFlux));
  // With nothing to exclude, the base writes its file directly, without a skeleton or a copy in
  // memory.
  if (ANetDonneesAFiltrer.empty())
    ABase->EcrireVersFormateurAvecTaille(LFormateur.get(), true);
  else
    EcrireFluxBaseFiltre(ABase, ANetDonneesAFiltrer, LFormateur.get());
}

}  // namespace tessaron
