/*
 * Converts the exchange header to and from its five wire bytes and builds the texts of the network
 * exceptions. Writer and reader both work byte by byte, lowest first, so neither the host's byte
 * order nor struct padding reaches the wire.
 */
#include "network/TypesCommIp.h"

#include "foundation/noyau/Format.h"

namespace tessaron {

// ADestination must have room for KTailleInfosEchange bytes. An IdentConnexion of -2 goes out as
// FE FF FF FF.
void EcrireInfosEchange(const TypeInfosEchange& AInfos, uint8_t* ADestination) {
  const auto v = static_cast<uint32_t>(AInfos.IdentConnexion);
  for (int k = 0; k < 4; ++k) ADestination[k] = static_cast<uint8_t>(v >> (8 * k));
  ADestination[4] = AInfos.Genre;
}

TypeInfosEchange LireInfosEchange(const uint8_t* ASource) {
  TypeInfosEchange i;
  // Each byte is widened to unsigned before its shift; a plain int would overflow into its sign
  // bit at << 24 for bytes from 0x80 up.
  const uint32_t v = uint32_t(ASource[0]) | uint32_t(ASource[1]) << 8 | uint32_t(ASource[2]) << 16 |
                     uint32_t(ASource[3]) << 24;
  i.IdentConnexion = static_cast<int32_t>(v);
  // A kind outside the enumeration reads as a single destination.
  i.Genre = ASource[4] <= GE_TousLoguesAvecBasePublieeDemandee
                ? static_cast<TypeGenreEchange>(ASource[4])
                : GE_Unique;
  return i;
}

UString NomDeProtocole(TypeDefinitionProtocole AProtocole) {
  switch (AProtocole) {
    case UDP:
      return u"UDP";
    case TCP:
      return u"TCP";
  }
  return u"???";
}

// The base is built before FPort, so Format reads APort before it is moved from.
EConversionPortImpossible::EConversionPortImpossible(UString APort)
    : EExceptionReseau(Format(RS_ConversionPortImpossible, {APort})), FPort(std::move(APort)) {}

EActivationImpossible::EActivationImpossible(TypeDefinitionProtocole AProtocole, int32_t APortNum,
                                             const UString& AProcessus)
    : EExceptionReseau(
          AProcessus.empty()
              ? Format(RS_ActivationImpossible, {NomDeProtocole(AProtocole), int64_t(APortNum)})
              : Format(RS_ActivationImpossiblePortPris,
                       {NomDeProtocole(AProtocole), int64_t(APortNum), AProcessus})),
      FProtocole(AProtocole),
      FPortNum(APortNum) {}

EErreurReseau::EErreurReseau(int32_t ACodeErreur, UString AAdrDistant)
    : EExceptionReseau(
          Format(RS_ErreurReseau, {Format(u"(%d)", {int64_t(ACodeErreur)}), AAdrDistant})),
      FCodeErreur(ACodeErreur),
      FAdrDistant(std::move(AAdrDistant)) {}

}  // namespace tessaron
