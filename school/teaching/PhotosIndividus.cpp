/*
 * Links one external photo file to the record of a teacher, pupil or staff member, and packs
 * several photos into one stream. The functions take a kind and a record number; a switch on the
 * kind picks the table or service, and another kind ends in 0, nil or no action. The link is the
 * file number held in the record, where 0 means no photo. Assigning and deleting change record and
 * file inside one transaction scope, validated as the last step. Reads go from record to file
 * number to the external-files service, and the batch read repeats that path for each number.
 */
#include "school/teaching/PhotosIndividus.h"

#include <string>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/ConvertisseurPhotos.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_PhotosTropGrandes, u"Photos trop volumineuses pour un seul envoi");
TS_RESOURCESTRING(RS_PhotoTropGrande, u"Photo trop volumineuse (%s octets au plus)");

// The table of the kind's individuals; nil for another kind.
TXiClientServeur_* TableDuGenre(TBaseXiSco* ABase, TypeGenreIndividu AGenre) {
  switch (AGenre) {
    case GI_Professeur:
      return ABase->XiProfesseur();
    case GI_Eleve:
      return ABase->XiEleve();
    case GI_Personnel:
      return ABase->XiPersonnel();
    default:
      return nullptr;
  }
}

// The record's photo number set to AFichier.
template <class T, class TTable>
void EcrireNumeroPhoto(TTable* ATable, uint32_t ANumero, uint32_t AFichier) {
  // The whole record is read, one field changed and the whole written back, so the other fields
  // keep their values.
  T r;
  ATable->LireExistant(ANumero, r);
  r.NumeroFichierExternePhoto = AFichier;
  ATable->Modifier(ANumero, r);
}

// The record type is named in each call because it cannot be deduced from the table; naming it
// also selects the template above rather than this overload.
void EcrireNumeroPhoto(TBaseXiSco* B, TypeGenreIndividu AGenre, uint32_t ANumero,
                       uint32_t AFichier) {
  switch (AGenre) {
    case GI_Professeur:
      return EcrireNumeroPhoto<TypeProfesseur>(B->XiProfesseur(), ANumero, AFichier);
    case GI_Eleve:
      return EcrireNumeroPhoto<TypeEleve>(B->XiEleve(), ANumero, AFichier);
    case GI_Personnel:
      return EcrireNumeroPhoto<TypePersonnel>(B->XiPersonnel(), ANumero, AFichier);
    default:
      return;
  }
}

// SupprimerPhoto of the kind's service.
void SupprimerPhotoParService(TBaseXiSco* B, TypeGenreIndividu AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case GI_Professeur:
      return ServiceRequis<IServiceProfesseur>(B)->SupprimerPhoto(ANumero);
    case GI_Eleve:
      return ServiceRequis<IServiceEleve>(B)->SupprimerPhoto(ANumero);
    case GI_Personnel:
      return ServiceRequis<IServicePersonnel>(B)->SupprimerPhoto(ANumero);
    default:
      return;
  }
}

bool IndividuExiste(TBaseXiSco* B, TypeGenreIndividu AGenre, uint32_t ANumero) {
  TXiClientServeur_* t = TableDuGenre(B, AGenre);
  // The test of t comes before its use: another kind has no table. Number 0 is refused without
  // asking the table.
  return ANumero != 0 && t && t->ArticleExiste(ANumero);
}

void EcrireEntier32(TFluxSerialisable& AFlux, uint32_t AValeur) {
  // Lowest byte first whatever the machine's own order: 0x01020304 is written 04 03 02 01.
  const uint8_t o[4] = {uint8_t(AValeur), uint8_t(AValeur >> 8), uint8_t(AValeur >> 16),
                        uint8_t(AValeur >> 24)};
  AFlux.Write(o, 4);
}

}  // namespace

uint32_t NumeroFichierPhotoIndividu(TBaseXiSco* ABase, TypeGenreIndividu AGenre, uint32_t ANumero) {
  if (ANumero == 0) return 0;
  switch (AGenre) {
    case GI_Professeur:
      return ABase->XiProfesseur()->GetNumeroFichierExternePhoto(ANumero);
    case GI_Eleve: {
      TypeEleve e;
      // For a pupil the whole record is read, and a failed read counts as no photo.
      return ABase->XiEleve()->Lire(ANumero, e) ? e.NumeroFichierExternePhoto : 0;
    }
    case GI_Personnel:
      return ABase->XiPersonnel()->GetNumeroFichierExternePhoto(ANumero);
    default:
      return 0;
  }
}

uint32_t IdentIndividu(TBaseXiSco* ABase, TypeGenreIndividu AGenre, uint32_t ANumero) {
  TXiClientServeur_* t = TableDuGenre(ABase, AGenre);
  return t ? t->GetIdent(ANumero) : 0;
}

UString NomFichierPhotoIndividu(TypeGenreIndividu AGenre, uint32_t AIdent) {
  // The name rests on the kind and the Ident, not on the record number: Ident 42 gives the kind's
  // folder followed by "\42.jpg".
  return DossierPhotosGenre(AGenre) + u"\\" + U(std::to_string(AIdent)) + u".jpg";
}

void AffecterPhotoIndividu(TBaseXiSco* B, TypeGenreIndividu AGenre, uint32_t ANumero,
                           const TFluxSerialisable* AStream, int64_t AMax) {
  if (!IndividuExiste(B, AGenre, ANumero)) return;
  // Checked before the transaction opens, so a refused photo leaves the former one in place.
  // Exactly AMax bytes pass; a nil stream skips the check and goes to CreerFichier as it is.
  if (AStream && int64_t(AStream->Octets().size()) > AMax)
    throw EArgumentInvalide(Format(Charger(RS_PhotoTropGrande), {U(std::to_string(AMax))}));
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  // The former photo goes first: the new file's name is built from the same kind and Ident, so it
  // would normally meet the old one.
  if (NumeroFichierPhotoIndividu(B, AGenre, ANumero) != 0)
    SupprimerPhotoParService(B, AGenre, ANumero);
  uint32_t LFichier = 0;
  if (IPtr<IServiceFichierExterne> f = ServiceRecense<IServiceFichierExterne>(B))
    f->CreerFichier(NomFichierPhotoIndividu(AGenre, IdentIndividu(B, AGenre, ANumero)), GFEX_Photo,
                    AStream, LFichier);
  // Written even when no service created a file: LFichier is then still 0 and the record says "no
  // photo".
  EcrireNumeroPhoto(B, AGenre, ANumero, LFichier);
  // An exception in a step above leaves the scope without this call.
  LPortee.Valider();
}

void SupprimerPhotoIndividu(TBaseXiSco* B, TypeGenreIndividu AGenre, uint32_t ANumero) {
  if (!IndividuExiste(B, AGenre, ANumero)) return;
  // The number is kept in a local because the record is cleared before the file is deleted.
  const uint32_t LFichier = NumeroFichierPhotoIndividu(B, AGenre, ANumero);
  if (LFichier == 0) return;
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  EcrireNumeroPhoto(B, AGenre, ANumero, 0);
  if (IPtr<IServiceFichierExterne> f = ServiceRecense<IServiceFichierExterne>(B))
    f->SupprimerFichier(LFichier, true);
  LPortee.Valider();
}

std::unique_ptr<TFluxSerialisable> LirePhotoIndividu(TBaseXiSco* ABase, TypeGenreIndividu AGenre,
                                                     uint32_t ANumero) {
  const uint32_t LFichier = NumeroFichierPhotoIndividu(ABase, AGenre, ANumero);
  if (LFichier == 0) return nullptr;
  IPtr<IServiceFichierExterne> f = ServiceRecense<IServiceFichierExterne>(ABase);
  if (!f) return nullptr;
  // The service hands the stream back through a raw pointer. It is freed here if the call raises
  // after setting it, otherwise the returned unique_ptr takes it over.
  TFluxSerialisable* LFlux = nullptr;
  try {
    f->GetStreamFichier(LFichier, LFlux);
  } catch (const Exception&) {
    delete LFlux;
    return nullptr;
  }
  return std::unique_ptr<TFluxSerialisable>(LFlux);
}

std::unique_ptr<TFluxSerialisable> LirePhotosIndividus(TBaseXiSco* ABase, TypeGenreIndividu AGenre,
                                                       std::span<const uint32_t> ANumeros,
                                                       int64_t ALimite) {
  auto r = std::make_unique<TFluxSerialisable>();
  // Holds the place of the count, unknown until the photos have been read. If none is found, this
  // 0 is already the right answer.
  EcrireEntier32(*r, 0);
  uint32_t LNombre = 0;
  for (uint32_t n : ANumeros) {
    std::unique_ptr<TFluxSerialisable> p = LirePhotoIndividu(ABase, AGenre, n);
    if (!p || p->GetSize() <= 0) continue;
    // The 8 bytes are the Ident and the size written before each photo. Photos of 100 and 50 bytes
    // make 4 + 108 + 58 = 170 bytes, accepted with a limit of 170 and refused with 169.
    if (r->GetSize() + 8 + p->GetSize() > ALimite)
      throw EArgumentInvalide(Charger(RS_PhotosTropGrandes));
    EcrireEntier32(*r, IdentIndividu(ABase, AGenre, n));
    EcrireEntier32(*r, uint32_t(p->GetSize()));
    r->Write(p->Octets().data(), p->GetSize());
    ++LNombre;
  }
  if (LNombre > 0) {
    // The count overwrites the four bytes at the start, then the position returns to the end,
    // where the callers expect it.
    r->Seek(0, soBeginning);
    EcrireEntier32(*r, LNombre);
    r->Seek(0, soEnd);
  }
  return r;
}

}  // namespace tessaron
