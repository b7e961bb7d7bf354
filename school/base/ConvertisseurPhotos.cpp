/*
 * Walks the teacher, pupil and staff tables in turn and links the photo files found on disk to the
 * records they are named after. Executer gets the photo root from the external-file table and
 * hands each table to ConvertirPhotosGenre, which builds a path per record, checks that the file
 * exists and has CreerRangeePhotoConvertie make the row whose number the record then stores. Each
 * record has its own transaction, so one that fails does not undo those already committed.
 */
#include "school/base/ConvertisseurPhotos.h"

#include "database/ServiceBaseXi.h"
#include "database/TransactionBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"

namespace tessaron {

TS_RESOURCESTRING(RS_DossierPhotosEnseignants, u"ENSEIGNANTS");
TS_RESOURCESTRING(RS_DossierPhotosEleves, u"ELEVES");
TS_RESOURCESTRING(RS_DossierPhotosPersonnels, u"PERSONNELS");

UString DossierPhotosGenre(TypeGenreIndividu AGenre) {
  switch (AGenre) {
    case GI_Professeur:
      return Charger(RS_DossierPhotosEnseignants);
    case GI_Eleve:
      return Charger(RS_DossierPhotosEleves);
    case GI_Personnel:
      return Charger(RS_DossierPhotosPersonnels);
    default:
      return {};
  }
}

namespace {

// The native path of a relative name written with "\" under ARacine; empty
// when the checked join refuses it.
std::string CheminPhotoConvertie(const UString& ARacine, UString ARelatif) {
  // ARelatif is a copy, so the caller keeps the form with "\", which is the one stored in the new
  // row.
  for (char16_t& c : ARelatif)
    if (c == u'\\') c = u'/';
  try {
    return TPath::VersNatif(TPath::CheminVerifie(ARacine, ARelatif));
  } catch (const std::exception&) {
    return {};
  }
}

// A new external-file row for the photo file; 0 when the service fails.
uint32_t CreerRangeePhotoConvertie(TBaseXiSco* ABase, const UString& ARelatif,
                                   const std::string& AFichier) {
  try {
    TFileStream LFichier(AFichier, fmOpenRead);
    const int64_t LTaille = LFichier.GetSize();
    // The digest is computed on the stream still open from the size reading, so both values
    // describe the same opened file.
    const UString LEmpreinte = OctetsEnHexa16(CalculerMD5Flux(LFichier));
    uint32_t LNumero = 0;
    ServiceRequis<IServiceFichierExterne>(ABase)->CreerEnregistrement(ARelatif, GFEX_Photo, LTaille,
                                                                      LEmpreinte, LNumero);
    return LNumero;
  } catch (const std::exception&) {
    return 0;
  }
}

// Gives each record of AXi without a photo row the row of its file.
template <class X>
void ConvertirPhotosGenre(TBaseXiSco* ABase, X* AXi, const UString& ARacine,
                          const UString& ADossier) {
  if (!AXi) return;
  std::vector<uint32_t> LNumeros;
  // The numbers are collected before the first write, so the walk does not depend on ranks while
  // Modifier changes the table.
  for (int32_t i = 1; i <= AXi->NbArticles(); ++i) LNumeros.push_back(AXi->NumeroDeRang(i));
  for (uint32_t n : LNumeros) {
    // Pupil 12 gives "ELEVES\12.jpg".
    const UString LRelatif = ADossier + u"\\" + Format(u"%d", {n}) + u".jpg";
    const std::string LFichier = CheminPhotoConvertie(ARacine, LRelatif);
    if (LFichier.empty() || !TFile::Exists(DepuisUtf8(LFichier))) continue;
    TypeTransactionBaseXi LTransaction;
    try {
      TSetupBaseXi::DebuterTransaction(ABase, LTransaction);
      auto LEnregistrement = AXi->Article(n);
      // A record that already names a photo is left as it is. When the row cannot be created the
      // number written back is 0, so the record still names none.
      if (LEnregistrement.NumeroFichierExternePhoto == 0) {
        LEnregistrement.NumeroFichierExternePhoto =
            CreerRangeePhotoConvertie(ABase, LRelatif, LFichier);
        AXi->Modifier(n, LEnregistrement);
      }
      LTransaction.Commit();
    } catch (const std::exception&) {
      // The exception may come before the transaction opens or after it ends, hence the test; the
      // loop then goes on with the next record.
      if (LTransaction.EstOuverte()) LTransaction.Rollback();
    }
  }
}

}  // namespace

void TConvertisseurPhotosAvant22_0_0::Executer() {
  TXiFichierExterne* LFichiers = FBaseXiSco->XiFichierExterne();
  if (!LFichiers) return;
  const UString LRacine = LFichiers->GetRepertoireRacineGenre(GFEX_Photo);
  // Without a photo root no path can be built, so no table is walked.
  if (LRacine.empty()) return;
  ConvertirPhotosGenre(FBaseXiSco, FBaseXiSco->XiProfesseur(), LRacine,
                       DossierPhotosGenre(GI_Professeur));
  ConvertirPhotosGenre(FBaseXiSco, FBaseXiSco->XiEleve(), LRacine, DossierPhotosGenre(GI_Eleve));
  ConvertirPhotosGenre(FBaseXiSco, FBaseXiSco->XiPersonnel(), LRacine,
                       DossierPhotosGenre(GI_Personnel));
}

}  // namespace tessaron
