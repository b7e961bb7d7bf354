// The parameter utilities of a closed base file and the card readers over a
// file or an archive.
#include "school/files/UtilitaireParametresBase.h"

#include <utility>

#include "database/NetBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/CvFile.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CarteIdentiteSco.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/files/ListeNetBases.h"
#include "school/files/UtilitaireParametresBaseArchive.h"
#include "school/model/settings/ParametresPropriete.h"

namespace tessaron {

// Reads the identity card and the identifier of a base file that is not in service, by loading its
// parameters into a temporary base at a spare rank of the open-base list. The constructor takes
// the rank and creates the base, LireParametres loads the file, the getters then read the result,
// and the destructor frees the rank. The free functions wrap that sequence for a file, or for a
// file first extracted from an archive. The list and the current rank are shared with the rest of
// the program, so the utility must be destroyed to give them back.
TS_RESOURCESTRING(RS_UtilitaireParametresSansListe,
                  u"Aucune liste de bases ouvertes n'est disponible");

bool VerifierNomBaseOriginal(const UString& AStrCarteIdentite, const UString& ANomBase) {
  // Only a proven mismatch gives false: an empty card, an empty name or a card without an original
  // name passes. Case is ignored, so "Ecole" matches "ECOLE".
  if (AStrCarteIdentite.empty() || ANomBase.empty()) return true;
  auto LCarte = Nouveau<TCarteIdentiteBaseSco>();
  LCarte->LireDepuisTexte(AStrCarteIdentite);
  return LCarte->NOMBASEORIGINAL.empty() ||
         ComparerSelonLocale(LCarte->NOMBASEORIGINAL, ANomBase, NORM_IGNORECASE) == 0;
}

TGardeRangBaseCourante::TGardeRangBaseCourante() {
  // Saves the current rank before the utility changes it; the destructor's call must stay paired
  // with this one.
  EmpilerRangBaseCourante();
}

TGardeRangBaseCourante::~TGardeRangBaseCourante() {
  DepilerRangBaseCourante();
}

// --- TUtilitaireParametresBase.

TUtilitaireParametresBase::TUtilitaireParametresBase(
    const UString& ANomFichier, const IPtr<IInstanciateurBase>& AInstanciateurBase)
    : FListe(ExtensionListeNetBases()),
      FInstanciateur(AInstanciateurBase),
      FNomFichier(ANomFichier) {
  // Checked before the rank is chosen or made current, as both steps need the list.
  if (!FListe) throw EInvalidOperation(Charger(RS_UtilitaireParametresSansListe));
  // Rank 0 stays for the base in service: the first free rank above it.
  FRangBase = FListe->PremierRangLibre(0);
  SetRangBaseCourante(FRangBase);
  // A failure here leaves no base at the rank (CreerBase) and the guard
  // restores the current rank.
  FNetBase = FListe->CreerBase(FRangBase, FInstanciateur.get());
}

TUtilitaireParametresBase::~TUtilitaireParametresBase() {
  // The list may have been emptied meanwhile: only a base still there is ours.
  // A destructor never raises: a failure to close or to notify the removal
  // leaves nothing to the caller.
  if (FNetBase && FListe->GetNetBase(FRangBase) == FNetBase) {
    // Closing and removing are caught separately, so that a base that fails to close is still
    // removed from its rank.
    try {
      FNetBase->FermerBase();
    } catch (...) {
    }
    try {
      FListe->SupprimerBase(FRangBase);
    } catch (...) {
    }
  }
  FNetBase = nullptr;
}

bool TUtilitaireParametresBase::LireParametres() {
  // Only the result 1 counts as readable. This call also fills the base that the getters look at,
  // so it has to come before them.
  return FNetBase && FNetBase->EstLisible(FNomFichier) == 1;
}

UString TUtilitaireParametresBase::GetCarteIdentite() {
  // An empty text stands for a missing file, an unreadable one or a base without a card alike.
  if (!TFile::Exists(FNomFichier) || !LireParametres()) return {};
  return GetStrCarteIdentite();
}

bool TUtilitaireParametresBase::VerifierNomBaseOriginal(const UString&, const UString&) {
  return true;
}

// --- TUtilitaireParametresBaseSco.

TBaseXiSco* TUtilitaireParametresBaseSco::GetBaseXiSco() const {
  // Null when there is no base or when the instantiator made one of another kind; the getters
  // below then answer with an empty text or 0.
  return NetBase() ? dynamic_cast<TBaseXiSco*>(NetBase()->GetBaseXi()) : nullptr;
}

UString TUtilitaireParametresBaseSco::GetStrCarteIdentite() {
  TBaseXiSco* LSco = GetBaseXiSco();
  return LSco && LSco->ParametresPropriete() ? LSco->ParametresPropriete()->GetCarteIdentite()
                                             : UString();
}

uint32_t TUtilitaireParametresBaseSco::GetIdentificateurBase() const {
  TBaseXiSco* LSco = GetBaseXiSco();
  return LSco && LSco->ParametresPropriete() ? LSco->ParametresPropriete()->GetIdentificateurBase()
                                             : 0u;
}

bool TUtilitaireParametresBaseSco::VerifierNomBaseOriginal(const UString& AStrCarteIdentite,
                                                           const UString& ANomBase) {
  // The namespace qualifier is needed: the bare name would find this method and call itself
  // without end.
  return tessaron::VerifierNomBaseOriginal(AStrCarteIdentite, ANomBase);
}

// --- Over a file or an archive.

bool LireEtVerifierCarteIdentite(const UString& ANomFichier, UString& ACarte,
                                 const UString& ANomBaseOriginal,
                                 const IPtr<IInstanciateurBase>& AInstanciateurBase) {
  ACarte.clear();
  try {
    if (!TFile::Exists(ANomFichier)) return false;
    TUtilitaireParametresBaseSco LUtilitaire(ANomFichier, AInstanciateurBase);
    if (!LUtilitaire.LireParametres()) return false;
    ACarte = LUtilitaire.GetStrCarteIdentite();
    // A wrong name returns false but leaves the card in ACarte, whereas an unreadable file returns
    // false with ACarte empty, so a caller can tell the two apart.
    return LUtilitaire.VerifierNomBaseOriginal(ACarte, ANomBaseOriginal);
  } catch (...) {
    ACarte.clear();
    return false;
  }
}

void LireCarteIdentiteBase(const UString& ANomFichier, TCarteIdentiteBaseSco& ACarte,
                           UString& AStrCarte, const IPtr<IInstanciateurBase>& AInstanciateurBase) {
  AStrCarte.clear();
  if (!TFile::Exists(ANomFichier)) return;
  UString LCarte;
  {
    // The inner block destroys the utility, and so frees its rank, before the text is parsed. On
    // an early return ACarte keeps its former content; errors are not caught here and reach the
    // caller.
    TUtilitaireParametresBaseSco LUtilitaire(ANomFichier, AInstanciateurBase);
    if (!LUtilitaire.LireParametres()) return;
    LCarte = LUtilitaire.GetStrCarteIdentite();
  }
  ACarte.LireDepuisTexte(LCarte);
  AStrCarte = std::move(LCarte);
}

bool LireEtVerifierCarteIdentiteDansArchive(const UString& AArchive, const UString& AExtension,
                                            UString& ACarte, const UString& ANomBaseOriginal,
                                            const IPtr<IInstanciateurBase>& AInstanciateurBase) {
  ACarte.clear();
  try {
    TExtractionBaseArchive LExtraction(AArchive, AExtension);
    if (LExtraction.NomFichier().empty()) return false;
    // LExtraction stays in scope during the whole reading, which works on the file it names.
    return LireEtVerifierCarteIdentite(LExtraction.NomFichier(), ACarte, ANomBaseOriginal,
                                       AInstanciateurBase);
  } catch (...) {
    ACarte.clear();
    return false;
  }
}

void LireCarteIdentiteBaseDansArchive(const UString& AArchive, const UString& AExtension,
                                      TCarteIdentiteBaseSco& ACarte, UString& AStrCarte,
                                      const IPtr<IInstanciateurBase>& AInstanciateurBase) {
  AStrCarte.clear();
  try {
    TExtractionBaseArchive LExtraction(AArchive, AExtension);
    if (LExtraction.NomFichier().empty()) return;
    LireCarteIdentiteBase(LExtraction.NomFichier(), ACarte, AStrCarte, AInstanciateurBase);
  } catch (...) {
    // Errors are swallowed here, unlike in LireCarteIdentiteBase: the caller learns of a failure
    // only by the empty AStrCarte, and should not rely on ACarte then.
    AStrCarte.clear();
  }
}

uint32_t LireIdentificateurBase(const UString& ANomFichier) {
  // Declared before the utility, so it is released after it. The result 0 also covers an
  // unreadable file, and a failure to create the base is raised to the caller.
  IPtr<IInstanciateurBase> LInstanciateur = InstanciateurBaseAuxiliaire();
  TUtilitaireParametresBaseSco LUtilitaire(ANomFichier, LInstanciateur);
  return LUtilitaire.LireParametres() ? LUtilitaire.GetIdentificateurBase() : 0u;
}

}  // namespace tessaron
