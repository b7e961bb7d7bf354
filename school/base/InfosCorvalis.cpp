// The maker's contact record, chosen by edition code, read from the key store.
#include "school/base/InfosCorvalis.h"

#include "foundation/systeme/MagasinCles.h"

namespace tessaron {

namespace {

// A string of an office's key, or ADefaut (absent, or a hive that cannot be read).
UString LireValeurEditeur(UStringView ABureau, UStringView ANom, const UString& ADefaut) {
  // The office's key is a subkey of CCleEditeur in the machine-wide hive, so the values are shared
  // by all users of the computer. A value of another type than string counts as absent, and a
  // registry exception is absorbed here: contact details are display data with a fallback at hand.
  // A stored string is returned as it is, even when empty.
  try {
    TValeurRegistre v;
    if (TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE,
                                 UString(CCleEditeur) + u"\\" + UString(ABureau), ANom, v) &&
        v.Type == rdString)
      return v.Chaine;
  } catch (const ERegistryException&) {
  }
  return ADefaut;
}

// One office: Cle is the name of its subkey in the store, and the other fields are the texts used
// when the store gives none.
struct TypeBureauEditeur {
  const char16_t* Cle;
  const char16_t* Nom;
  const char16_t* Adresse1;
  const char16_t* Adresse2;
  const char16_t* SiteWEB;
  const char16_t* Telephone;
  const char16_t* Fax;
  const char16_t* AdresseMailSAV;
};

constexpr TypeBureauEditeur KSiege = {u"Siege",
                                      u"Éditeur",
                                      u"1 rue de l'Exemple",
                                      u"00000 Ville",
                                      u"https://www.editeur.invalid",
                                      u"00 00 00 00 00",
                                      u"00 00 00 00 01",
                                      u"support@editeur.invalid"};
constexpr TypeBureauEditeur KFiliale = {u"Filiale",
                                        u"Éditeur (filiale)",
                                        u"1 avenue de l'Exemple",
                                        u"0000 Ville",
                                        u"https://www.editeur.invalid",
                                        u"00 00 00 00 02",
                                        u"00 00 00 00 03",
                                        u"support-filiale@editeur.invalid"};
constexpr TypeBureauEditeur KDistributeur1 = {u"Distributeur1",
                                              u"Distributeur 1",
                                              u"1 place de l'Exemple",
                                              u"0000 Ville",
                                              u"https://www.distributeur1.invalid",
                                              u"00 00 00 00 04",
                                              u"00 00 00 00 05",
                                              u"support@distributeur1.invalid"};
constexpr TypeBureauEditeur KDistributeur2 = {u"Distributeur2",
                                              u"Distributeur 2",
                                              u"1 quai de l'Exemple",
                                              u"0000 Ville",
                                              u"https://www.distributeur2.invalid",
                                              u"00 00 00 00 06",
                                              u"00 00 00 00 07",
                                              u"support@distributeur2.invalid"};

// The products that receive a support address; the entries of other products keep what the default
// record gives them.
constexpr TypeProduitCorvalis KProduitsSAV[] = {PCV_KIV, PCV_MALVERO, PCV_QT};

UString ValeurBureau(const TypeBureauEditeur& ABureau, UStringView ANom, const char16_t* ADefaut) {
  return LireValeurEditeur(ABureau.Cle, ANom, ADefaut);
}

void RemplirBureau(const TypeBureauEditeur& ABureau, TypeInfosCorvalis& AInfos) {
  AInfos.Nom = ValeurBureau(ABureau, u"Nom", ABureau.Nom);
  AInfos.Adresse1 = ValeurBureau(ABureau, u"Adresse1", ABureau.Adresse1);
  AInfos.Adresse2 = ValeurBureau(ABureau, u"Adresse2", ABureau.Adresse2);
  AInfos.SiteWEB = ValeurBureau(ABureau, u"SiteWEB", ABureau.SiteWEB);
  AInfos.Telephone = ValeurBureau(ABureau, u"Telephone", ABureau.Telephone);
  AInfos.Fax = ValeurBureau(ABureau, u"Fax", ABureau.Fax);
  // The office record has no field for this one, so its fallback is given here.
  AInfos.FaxCode = ValeurBureau(ABureau, u"FaxCode", u"");
}

// The head office's support address of each product.
void RemplirSAVSiege(TypeInfosCorvalis& AInfos) {
  // Each product has its own value, named by adding the product's name to "AdresseMailSAV", but
  // all share one fallback. A store that defines the value of a single product therefore changes
  // that product alone.
  for (TypeProduitCorvalis p : KProduitsSAV)
    AInfos.AdresseMailSAV[p] =
        ValeurBureau(KSiege, u"AdresseMailSAV" + NomDuProduit(p), KSiege.AdresseMailSAV);
}

void RemplirDistributeur(const TypeBureauEditeur& ABureau, bool ASiteDuSiege,
                         TypeInfosCorvalis& AInfos) {
  // The order matters, as later steps overwrite earlier ones. The distributor's details come
  // first, then the head office's site replaces the distributor's if asked. The head office's
  // support addresses fill all the products, and last the distributor's own address replaces the
  // one for PCV_KIV; done earlier, it would be lost.
  RemplirBureau(ABureau, AInfos);
  if (ASiteDuSiege) AInfos.SiteWEB = ValeurBureau(KSiege, u"SiteWEB", KSiege.SiteWEB);
  RemplirSAVSiege(AInfos);
  AInfos.AdresseMailSAV[PCV_KIV] = ValeurBureau(ABureau, u"AdresseMailSAV", ABureau.AdresseMailSAV);
}

}  // namespace

void RemplirInfosCorvalis(int32_t ACodeEdition, TypeInfosCorvalis& AInfos) {
  // Starts from a default record, so nothing of the caller's earlier content survives, and an
  // edition code without a case returns that record without reading the store.
  AInfos = TypeInfosCorvalis();
  switch (ACodeEdition) {
    case 0:
      RemplirBureau(KSiege, AInfos);
      RemplirSAVSiege(AInfos);
      break;
    case 1:
      RemplirBureau(KFiliale, AInfos);
      // Unlike the head office, the value name carries no product suffix here: one stored address
      // serves all the products.
      for (TypeProduitCorvalis p : KProduitsSAV)
        AInfos.AdresseMailSAV[p] =
            ValeurBureau(KFiliale, u"AdresseMailSAV", KFiliale.AdresseMailSAV);
      break;
    case 2:
      // The flag is what separates the two distributors: code 2 shows the head office's site, code
      // 4 keeps its own.
      RemplirDistributeur(KDistributeur1, true, AInfos);
      break;
    case 4:
      RemplirDistributeur(KDistributeur2, false, AInfos);
      break;
    case 3:
    case 5:
    case 6:
    case 7:
      RemplirBureau(KSiege, AInfos);
      // These replace the national numbers just set by RemplirBureau, so they must follow it. They
      // have value names of their own, so changing "Telephone" in the store does not affect codes
      // 3, 5, 6 and 7.
      AInfos.Telephone = ValeurBureau(KSiege, u"TelephoneInternational", u"+00 0 00 00 00 00");
      AInfos.Fax = ValeurBureau(KSiege, u"FaxInternational", u"+00 0 00 00 00 01");
      RemplirSAVSiege(AInfos);
      break;
    default:
      break;
  }
}

int32_t CodeEditionApplication() {
  try {
    TValeurRegistre v;
    // Only the low seven bits are kept, so the result lies between 0 and 127: a stored 0x82 gives
    // 2, and 0x80 gives 0. A value that is not an integer is ignored.
    if (TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, CCleOptionsEdition, CValeurCodeEdition, v) &&
        v.Type == rdInteger)
      return static_cast<int32_t>(v.Entier & 0x7F);
  } catch (const ERegistryException&) {
  }
  // An absent, unusable or unreadable code gives 0, which RemplirInfosCorvalis treats as the head
  // office, so the contact record is still filled.
  return 0;
}

// Nothing is cached: each call reads the store again, so a changed value shows at the next call
// and repeated use costs repeated reads.
TypeInfosCorvalis InfosCorvalis() {
  TypeInfosCorvalis LInfos;
  RemplirInfosCorvalis(CodeEditionApplication(), LInfos);
  return LInfos;
}

}  // namespace tessaron
