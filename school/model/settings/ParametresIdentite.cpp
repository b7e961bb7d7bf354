// The identity images: setters by handle, body and replay.
#include "school/model/settings/ParametresIdentite.h"

#include "foundation/serialisation/MethodesValeurs.h"

namespace tessaron {

namespace {

const char16_t* const CNomsContenusIdentite[] = {u"ContenuJpegSignature",
                                                 u"ContenuJpegSignatureAdj", u"ContenuJpegCachet"};

size_t RangContenuIdentite(int32_t ANumero) {
  return static_cast<size_t>(ANumero - TParametresIdentite::NoContenuJpegSignature);
}

bool EstContenuIdentite(int32_t ANumero) {
  return ANumero >= TParametresIdentite::NoContenuJpegSignature &&
         ANumero <= TParametresIdentite::NoContenuJpegCachet;
}

}  // namespace

UString TParametresIdentite::CleContenu(int32_t ANumero) {
  return UString(u"A") + CNomsContenusIdentite[RangContenuIdentite(ANumero)];
}

void TParametresIdentite::Modifier(int32_t ANumero, const TypeContenuJpeg& AContenu) {
  auto& LContenu = FContenus[RangContenuIdentite(ANumero)];
  if (LContenu == AContenu) return;
  DebuterModification();
  LContenu = AContenu;
  if (!EnregistrementInhibe())
    EnregistrerModification(
        ANumero,
        {CreerParametreByteArray(AContenu ? *AContenu : TByteDynArray{}, CleContenu(ANumero))});
}

void TParametresIdentite::Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) {
  for (const auto& c : FContenus)
    TMethodesByteArray::Serialiser(c ? *c : TByteDynArray{}, AFormatter, AFormat);
}

void TParametresIdentite::Deserialiser(IFormatter* AFormatter,
                                       TCustomFormatSerialisation* AFormat) {
  std::array<TypeContenuJpeg, 3> LLus;
  for (auto& c : LLus)
    c = std::make_shared<const TByteDynArray>(
        TMethodesByteArray::Deserialiser(AFormatter, AFormat));
  FContenus = std::move(LLus);
}

void TParametresIdentite::InitialiserValeursParDefaut() {
  FContenus = {};
}

void TParametresIdentite::RestaurerParametre(int32_t ANumero,
                                             const TDictionnaireParametres& AParametres) {
  if (!EstContenuIdentite(ANumero)) return;
  Modifier(ANumero,
           std::make_shared<const TByteDynArray>(AParametres.GetByteArray(CleContenu(ANumero))));
}

}  // namespace tessaron
