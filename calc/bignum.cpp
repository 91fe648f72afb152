// bignum
